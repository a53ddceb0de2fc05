/*
 * Builds one table row per balance held by the logic object and passes the user's choices back to
 * it as they are made. A row's combo box and description field carry their row number in their
 * signal handlers, so table row r must stay row r of logic.satirlar() while the window is open;
 * nothing here sorts or removes rows. The logic keeps the choices and supplies the label under the
 * table, and btnKaydetClick() only turns the result of its kaydet() into closing or staying open.
 */
#include "ui/orders/frmsiparisbakiyeislemleri.h"
#include "catalogue/sonucgrid.h"
#include "util/formats.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace bx::ui {

using orders::BakiyeIslemKarar;

namespace {
// Column numbers in the order of the header labels set in the constructor; a new column needs its
// label at the same place. KolonSayisi must stay last, because it is the column count: 12 for
// Tarih (0) to Aciklama (11).
enum Kolon {
    Tarih,
    SiparisNo,
    StokKodu,
    StokAdi,
    UreticiKodu,
    Marka,
    Durumu,
    Bakiye,
    KalanMiktar,
    Islem,
    NetTutar,
    Aciklama,
    KolonSayisi
};
} // namespace

TfrmSiparisBakiyeIslemleri::TfrmSiparisBakiyeIslemleri(BakiyeIslemKarar &logic, QWidget *parent) : QDialog(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("frmSiparisBakiyeIslemleri"));
    setWindowTitle(QStringLiteral("Sipariş Bakiye İşlemleri"));
    setModal(true);
    resize(1150, 520);
    auto *kutu = new QVBoxLayout(this);
    tablo = new QTableWidget(logic.satirlar().size(), KolonSayisi, this);
    tablo->setAccessibleName(QStringLiteral("Sipariş Bakiye İşlemleri"));
    tablo->setHorizontalHeaderLabels({QStringLiteral("Tarih"), QStringLiteral("Sipariş No"), QStringLiteral("Stok Kodu"),
                                      QStringLiteral("Stok Adı"), QStringLiteral("Üretici Kodu"), QStringLiteral("Marka"),
                                      QStringLiteral("Durumu"), QStringLiteral("Bakiye"), QStringLiteral("Kalan Miktar"),
                                      QStringLiteral("İşlem"), QStringLiteral("Net Tutar"), QStringLiteral("Açıklama")});
    tablo->setColumnHidden(Bakiye, !logic.bakiyeGorunur);
    tablo->setColumnHidden(NetTutar, true);
    tablo->verticalHeader()->hide();
    tablo->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < logic.satirlar().size(); ++r) {
        const BakiyeIslemKarar::Satir &s = logic.satirlar()[r];
        auto hucre = [&](int c, const QString &t, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
            auto *i = new QTableWidgetItem(t);
            // Plain cells are read-only; only the widgets in Islem and Aciklama take input.
            i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            i->setTextAlignment(a);
            tablo->setItem(r, c, i);
            return i;
        };
        hucre(Tarih, util::formatDate(s.tarih));
        hucre(SiparisNo, s.siparisNo);
        hucre(StokKodu, s.stokKodu);
        hucre(StokAdi, s.stokAdi);
        hucre(UreticiKodu, s.ureticiKodu);
        hucre(Marka, s.marka);
        // The state is shown as an icon only; a state with no icon leaves the cell blank.
        QTableWidgetItem *d = hucre(Durumu, QString());
        const QString ikon = catalogue::stokDurumIkon(s.durum);
        if (!ikon.isEmpty()) d->setIcon(QIcon(ikon));
        hucre(Bakiye, util::formatFloat(QString(), s.bakiye), Qt::AlignRight | Qt::AlignVCenter);
        hucre(KalanMiktar, util::formatFloat(QString(), s.kalanMiktar), Qt::AlignRight | Qt::AlignVCenter);
        hucre(NetTutar, util::formatFloat(QStringLiteral(",0.00;-,0.00"), s.netTutar), Qt::AlignRight | Qt::AlignVCenter);
        auto *islem = new QComboBox(tablo);
        islem->setAccessibleName(QStringLiteral("İşlem"));
        // The order is the one setIslem() expects: index 0 empty, 1 IPTAL, 2 SEVK.
        islem->addItem(QString(), QString());
        islem->addItem(BakiyeIslemKarar::islemMetni(QStringLiteral("IPTAL")), QStringLiteral("IPTAL"));
        islem->addItem(BakiyeIslemKarar::islemMetni(QStringLiteral("SEVK")), QStringLiteral("SEVK"));
        tablo->setCellWidget(r, Islem, islem);
        // Connected only after the items are in: adding the first item moves the index from -1 to
        // 0, and that signal would reach setIslem() while lblSecim is still null.
        connect(islem, &QComboBox::currentIndexChanged, this, [this, r](int i) { setIslem(r, i); });
        auto *aciklama = new QLineEdit(tablo);
        aciklama->setAccessibleName(QStringLiteral("Açıklama"));
        aciklama->setMaxLength(BakiyeIslemKarar::kAciklamaUzunluk);
        tablo->setCellWidget(r, Aciklama, aciklama);
        connect(aciklama, &QLineEdit::textChanged, this, [this, r](const QString &t) { m_logic.setAciklama(r, t); });
    }
    tablo->resizeColumnsToContents();
    kutu->addWidget(tablo, 1);
    auto *alt = new QHBoxLayout;
    lblSecim = new QLabel(logic.etiket(), this);
    lblSecim->setAccessibleName(QStringLiteral("Seçilenlerin Tutarı"));
    alt->addWidget(lblSecim);
    alt->addStretch();
    btnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    btnKaydet->setAccessibleName(QStringLiteral("Kaydet"));
    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setAccessibleName(QStringLiteral("İptal"));
    alt->addWidget(btnKaydet);
    alt->addWidget(iptal);
    kutu->addLayout(alt);
    connect(btnKaydet, &QPushButton::clicked, this, &TfrmSiparisBakiyeIslemleri::btnKaydetClick);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSiparisBakiyeIslemleri::setIslem(int row, int secim)
{
    static const QString degerler[] = {QString(), QStringLiteral("IPTAL"), QStringLiteral("SEVK")};
    if (secim < 0 || secim > 2) return;
    // setIslem(3, 2) on an empty choice sets the box to 2, whose signal calls setIslem(3, 2)
    // again; now the index matches and the logic gets SEVK once.
    if (auto *c = qobject_cast<QComboBox *>(tablo->cellWidget(row, Islem)); c && c->currentIndex() != secim) {
        c->setCurrentIndex(secim); // comes back here through the signal
        return;
    }
    m_logic.setIslem(row, degerler[secim]);
    lblSecim->setText(m_logic.etiket());
}

void TfrmSiparisBakiyeIslemleri::setAciklama(int row, const QString &metin)
{
    // The field's textChanged carries the text on to the logic, also when it is set from code; the
    // field cuts it to kAciklamaUzunluk first.
    if (auto *e = qobject_cast<QLineEdit *>(tablo->cellWidget(row, Aciklama))) e->setText(metin);
}

void TfrmSiparisBakiyeIslemleri::btnKaydetClick()
{
    // Three outcomes: true closes with Accepted, false leaves the window open, and an exception is
    // reported and closes with Rejected.
    bool kaydedildi = false;
    try {
        kaydedildi = m_logic.kaydet();
    } catch (const std::exception &e) {
        if (m_hata) m_hata(e);
        // Operations written before the failing row stay; the window closes on them.
        reject();
        return;
    }
    if (kaydedildi) accept();
}

} // namespace bx::ui
