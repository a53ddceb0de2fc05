/*
 * Shows one stock item's movements in a dialog that serves two modes, chosen by whether a
 * CariStokHareket is passed in. Each control first changes the logic's state (year, code or
 * customer), and then goster copies that whole state back into the widgets. Because goster itself
 * changes the combo boxes, m_doluyor is raised meanwhile so that their signals do not start new
 * queries. The logic must already hold its data when the dialog is constructed, as the constructor
 * ends by displaying it.
 */
#include "ui/accounts/frmcaristokhareket.h"

#include "ui/accounts/frmstokhareketdetay.h"
#include "ui/common/grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bx::ui {

TfrmCariStokHareket::TfrmCariStokHareket(accounts::StokHareketTemeli &logic, accounts::CariStokHareket *cari, dialogs::Dialogs &dialogs,
                                         QWidget *parent)
    : QDialog(parent), m_logic(logic), m_cari(cari)
{
    const QString baslik = cari ? QStringLiteral("Cari Bazda Stok Hareket") : QStringLiteral("Stok Hareket");
    setObjectName(cari ? QStringLiteral("frmCariStokHareket") : QStringLiteral("frmStokHareket"));
    setWindowTitle(baslik);
    setAccessibleName(baslik);
    resize(1000, 600);
    // The main window's colour.
    if (parent) setPalette(parent->window()->palette());
    auto *kutu = new QVBoxLayout(this);
    auto *ust = new QGridLayout;
    // Puts the caption at the given cell and the box one column to the right: "Stok Adı" at column
    // 2 has its box in column 3.
    auto kutucuk = [&](const QString &b, int satir, int sutun) {
        auto *e = new QLineEdit(this);
        e->setReadOnly(true);
        e->setAccessibleName(b);
        ust->addWidget(new QLabel(b, this), satir, sutun);
        ust->addWidget(e, satir, sutun + 1);
        return e;
    };
    edtStokKodu = kutucuk(QStringLiteral("Stok Kodu"), 0, 0);
    edtStokAdi = kutucuk(QStringLiteral("Stok Adı"), 0, 2);
    edtOncekiKod = kutucuk(QStringLiteral("Önceki Kodu"), 1, 0);
    btnOncekiKod = new QPushButton(QStringLiteral("Önceki kodu ile sorgula"), this);
    btnOncekiKod->setAccessibleName(btnOncekiKod->text());
    // Keeps Enter from pressing this button, which QDialog would otherwise treat as a default
    // candidate.
    btnOncekiKod->setAutoDefault(false);
    ust->addWidget(btnOncekiKod, 1, 2);
    cmbYil = new QComboBox(this);
    cmbYil->setAccessibleName(QStringLiteral("Yıl"));
    ust->addWidget(new QLabel(QStringLiteral("Yıl"), this), 2, 0);
    ust->addWidget(cmbYil, 2, 1);
    if (cari) {
        cmbCari = new QComboBox(this);
        cmbCari->setAccessibleName(QStringLiteral("Cari Kodu"));
        lblCariIsim = new QLabel(this);
        ust->addWidget(new QLabel(QStringLiteral("Cari Kodu"), this), 3, 0);
        ust->addWidget(cmbCari, 3, 1);
        ust->addWidget(lblCariIsim, 3, 2, 1, 2);
    }
    kutu->addLayout(ust);
    // The column set is fixed here, so the price column permission is read once, when the dialog
    // is built.
    liste = new ListePaneli(cari ? accounts::CariStokHareket::listDef(cari->fiyatKolonlariGorunur()) : accounts::TumStokHareket::listDef(),
                            dialogs, false, this);
    kutu->addWidget(liste, 1);

    connect(btnOncekiKod, &QPushButton::clicked, this, [this] {
        guvenli(m_hata, [this] {
            // A false result leaves the display untouched.
            if (m_logic.oncekiKoduIleSorgula()) goster();
        });
    });
    connect(cmbYil, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_doluyor) return;
        guvenli(m_hata, [&] { m_logic.yilSec(i); });
        // Stands outside guvenli and sets the box to the logic's selected year, so box and list
        // agree with m_logic.
        goster();
    });
    if (cari) {
        connect(cmbCari, &QComboBox::currentTextChanged, this, [this](const QString &t) {
            if (m_doluyor) return;
            // The logic reads the customer from cariKutusu, so it is set before the query.
            m_cari->cariKutusu = t;
            guvenli(m_hata, [this] { m_cari->sorgula(); });
            goster();
        });
        connect(liste->grid(), &Grid::rowChosen, this, &TfrmCariStokHareket::detayAc);
    }
    goster();
}

TfrmCariStokHareket::~TfrmCariStokHareket() = default;

void TfrmCariStokHareket::setHataYakala(HataYakala h)
{
    // Copied first and moved second; the other order could leave the dialog with an empty handler.
    m_hata = h;
    liste->setHataYakala(std::move(h));
}

void TfrmCariStokHareket::goster()
{
    m_doluyor = true;
    edtStokKodu->setText(m_logic.stokKodu());
    edtStokAdi->setText(m_logic.stokAdi());
    edtOncekiKod->setText(m_logic.oncekiKod());
    // The box whose code is queried is marked.
    const QString isaret = QStringLiteral("background: rgb(255, 255, 160); font-weight: bold;");
    edtStokKodu->setStyleSheet(m_logic.kodSecimi() ? isaret : QString());
    edtOncekiKod->setStyleSheet(m_logic.kodSecimi() ? QString() : isaret);
    // The years are refilled only when their number differs, such as 0 against 5 on the first
    // call. Each entry carries the company as its item data.
    if (cmbYil->count() != m_logic.yillar().size()) {
        cmbYil->clear();
        for (const accounts::HareketYili &y : m_logic.yillar()) cmbYil->addItem(y.yil, y.sirket);
    }
    cmbYil->setCurrentIndex(m_logic.seciliYil());
    if (m_cari) {
        // cmbCari exists only when m_cari is set, and receives its one starting entry on the first
        // call.
        if (cmbCari->count() == 0) cmbCari->addItem(m_cari->cariKutusu);
        lblCariIsim->setText(m_cari->cariIsim());
    }
    liste->setRows(m_logic.satirlar());
    m_doluyor = false;
}

void TfrmCariStokHareket::detayAc(int row)
{
    // Without a customer or with an empty list there is no row to detail.
    if (!m_cari || !m_logic.satirlar() || m_logic.satirlar()->rowCount() == 0) return;
    TfrmStokHareketDetay d(m_cari->detay(row), this);
    d.exec();
}

} // namespace bx::ui
