/*
 * Lays out one document's header, lines and totals on two tabs and fills them once, at the end of
 * the constructor. Every read-only box is made by alan, which files it in alanlar under its
 * caption; doldur later finds the boxes by those same captions, so the caption texts tie layout
 * and data together. The buttons call the logic, which opens web windows through the view
 * interface this dialog implements. The dialog registers itself as that view while it lives and
 * withdraws in its destructor, so the logic must outlive it.
 */
#include "ui/accounts/frmfaturadetay.h"

#include "accounts/hesaportak.h"
#include "db/values.h"
#include "ui/common/grid.h"
#include "ui/common/webpencere.h"
#include "util/formats.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bx::ui {

namespace {

// Hands the new form layout back through the pointer argument; the group box owns it.
QGroupBox *grup(const QString &baslik, QWidget *parent, QFormLayout **form)
{
    auto *g = new QGroupBox(baslik, parent);
    *form = new QFormLayout(g);
    return g;
}

} // namespace

TfrmFaturaDetay::TfrmFaturaDetay(accounts::FaturaDetay &logic, dialogs::Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_logic(logic)
{
    setObjectName(QStringLiteral("frmFaturaDetay"));
    setWindowTitle(QStringLiteral("Fatura Detay"));
    setAccessibleName(windowTitle());
    resize(1100, 720);
    // The main window's colour.
    if (parent) setPalette(parent->window()->palette());
    auto *kutu = new QVBoxLayout(this);
    sayfalar = new QTabWidget(this);
    kutu->addWidget(sayfalar, 1);

    // "Üst Bilgiler / Kalem Bilgileri"
    auto *ust = new QWidget(sayfalar);
    auto *ustKutu = new QVBoxLayout(ust);
    auto *gruplar = new QHBoxLayout;
    // Shared by all four groups. Each grup call points it at the newest form, so a group's rows
    // must be added before the next group is made.
    QFormLayout *f = nullptr;
    QGroupBox *sabit = grup(QStringLiteral("Sabit Bilgiler"), ust, &f);
    // The captions are UTF-8 literals with Turkish letters, so they go through fromUtf8 both as
    // label and as key.
    for (const char *b : {"Numara", "Tarih", "Cari Kod", "Cari İsim", "Tipi"}) f->addRow(QString::fromUtf8(b), alan(QString::fromUtf8(b), sabit));
    chkKdvDahil = new QCheckBox(QStringLiteral("KDV Dahil"), sabit);
    // Disabled because it only displays a value; QCheckBox has no read-only state.
    chkKdvDahil->setEnabled(false);
    chkKdvDahil->setAccessibleName(chkKdvDahil->text());
    f->addRow(QString(), chkKdvDahil);
    for (const char *b : {"Özel Kod1", "Özel Kod2", "Açıklama", "Exp.Ref.No", "K Tarihi", "Koşul Kodu"})
        f->addRow(QString::fromUtf8(b), alan(QString::fromUtf8(b), sabit));
    gruplar->addWidget(sabit, 2);
    QGroupBox *ek = grup(QStringLiteral("Ek Bilgiler"), ust, &f);
    for (const char *b : {"Koli Adedi", "Kargo", "Bakiye Takip", "İstenen Sevk"}) f->addRow(QString::fromUtf8(b), alan(QString::fromUtf8(b), ek));
    gruplar->addWidget(ek, 1);
    ustKutu->addLayout(gruplar);
    satirlar = new ListePaneli(accounts::FaturaDetay::satirListDef(), dialogs, false, ust);
    satirlar->grid()->setContextMenuHook([this](QMenu &m, int) {
        // The cell is read when the action is chosen, not when the menu opens.
        QAction *a = m.addAction(QStringLiteral("Kopyala"), this, [this] { m_logic.kopyala(satirlar->grid()->currentCellText()); });
        a->setShortcut(QKeySequence::Copy);
    });
    ustKutu->addWidget(satirlar, 1);
    auto *alt = new QHBoxLayout;
    for (const char *b : {"Top.Mik.", "Toplam Tutar", "Genel Toplam"}) {
        alt->addWidget(new QLabel(QString::fromUtf8(b), ust));
        // "Genel Toplam" also occurs on the second tab. The " (alt)" ending keeps the keys apart;
        // without it the later insert would replace this box in alanlar and it would never be
        // filled.
        alt->addWidget(alan(QString::fromUtf8(b) + QStringLiteral(" (alt)"), ust));
    }
    ustKutu->addLayout(alt);
    sayfalar->addTab(ust, QStringLiteral("Üst Bilgiler / Kalem Bilgileri"));

    // "Toplam Bilgileri"
    auto *toplam = new QWidget(sayfalar);
    auto *toplamKutu = new QHBoxLayout(toplam);
    QGroupBox *isk = grup(QStringLiteral("İskonto ve Maliyet Toplamları"), toplam, &f);
    for (const char *b : {"Brüt Toplam", "İsk. %", "Genel İsk 1", "Genel İsk 1 %", "Genel İsk 2", "Genel İsk 2 %", "Genel İsk 3",
                          "Genel İsk 3 %", "Alt Maliyet 1", "Alt Maliyet 2", "Vade Gün", "Vade Tarih"})
        f->addRow(QString::fromUtf8(b), alan(QString::fromUtf8(b), isk));
    toplamKutu->addWidget(isk);
    QGroupBox *kdv = grup(QStringLiteral("KDV'ler Toplamı ve Genel Toplam"), toplam, &f);
    for (const char *b : {"Ara Toplam", "Toplam KDV", "Genel Toplam"}) f->addRow(QString::fromUtf8(b), alan(QString::fromUtf8(b), kdv));
    toplamKutu->addWidget(kdv);
    toplamKutu->addStretch();
    sayfalar->addTab(toplam, QStringLiteral("Toplam Bilgileri"));

    auto *dugmeler = new QHBoxLayout;
    btnBasim = new QPushButton(QStringLiteral("Basım Yap"), this);
    btnEBelge = new QPushButton(QStringLiteral("E-Belge Getir"), this);
    btnKargo = new QPushButton(QStringLiteral("Kargom Nerede"), this);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    dugmeler->addStretch();
    for (QPushButton *b : {btnBasim, btnEBelge, btnKargo, btnTamam}) {
        b->setAccessibleName(b->text());
        // Keeps Enter from pressing one of these buttons by way of QDialog's default button
        // handling.
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
    }
    kutu->addLayout(dugmeler);
    // The lambdas capture this and read m_hata at the click, so a handler given after construction
    // still applies.
    connect(btnBasim, &QPushButton::clicked, this, [this] { guvenli(m_hata, [this] { m_logic.basimYap(); }); });
    connect(btnEBelge, &QPushButton::clicked, this, [this] { guvenli(m_hata, [this] { m_logic.eBelgeGetir(); }); });
    connect(btnKargo, &QPushButton::clicked, this, [this] { guvenli(m_hata, [this] { m_logic.kargomNerede(); }); });
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    m_logic.setView(this);
    // Runs after the whole layout, because doldur dereferences some of the boxes without checking
    // that they exist.
    doldur();
    satirlar->grid()->view()->setFocus();
}

TfrmFaturaDetay::~TfrmFaturaDetay()
{
    // Leaves the logic without a pointer to a destroyed dialog.
    m_logic.setView(nullptr);
}

void TfrmFaturaDetay::setHataYakala(HataYakala h)
{
    // The dialog keeps a copy before the original is moved into the list; the other order could
    // leave m_hata empty.
    m_hata = h;
    satirlar->setHataYakala(std::move(h));
}

QLineEdit *TfrmFaturaDetay::alan(const QString &baslik, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setAccessibleName(baslik);
    // A caption can be used only once: inserting the same key again replaces the earlier box.
    alanlar.insert(baslik, e);
    return e;
}

void TfrmFaturaDetay::doldur()
{
    // Buttons, lines and customer name are set even when the document was not found; the remaining
    // boxes then stay blank.
    btnEBelge->setVisible(m_logic.eBelgeGorunur());
    btnKargo->setVisible(m_logic.kargoGorunur());
    satirlar->setRows(m_logic.satirlar());
    // The name comes from the opening data and not from the header record, which is why it is
    // missing from the table below.
    alanlar.value(QStringLiteral("Cari İsim"))->setText(m_logic.acilis().cariIsim);
    if (!m_logic.bulundu()) return;
    // Three readers for header fields: plain text, an amount in the common amount format, and a
    // date. Each takes the column name and goes through m_logic.baslik.
    auto metin = [this](const char *f) { return db::asText(m_logic.baslik(QString::fromLatin1(f))); };
    auto tutar = [this](const char *f) { return util::formatFloat(accounts::kTutarBicimi, db::asFloat(m_logic.baslik(QString::fromLatin1(f)))); };
    auto tarih = [this](const char *f) { return util::formatDate(accounts::tarihOku(m_logic.baslik(QString::fromLatin1(f)))); };
    // Pairs of caption and ready text. "Exp.Ref.No" is deliberately given an empty string, and
    // "Vade Gün" uses kTamsayiBicimi where the amounts use kTutarBicimi. The three " (alt)" values
    // and "Ara Toplam" come from methods of the logic instead of a header column.
    const QList<QPair<QString, QString>> degerler{
        {QStringLiteral("Numara"), metin("FATIRS_NO")}, {QStringLiteral("Tarih"), tarih("TARIH")}, {QStringLiteral("Cari Kod"), metin("CARI_KODU")}, {QStringLiteral("Tipi"), m_logic.tipi()}, {QStringLiteral("Özel Kod1"), metin("KOD1")}, {QStringLiteral("Özel Kod2"), metin("KOD2")}, {QStringLiteral("Açıklama"), metin("ACIKLAMA")}, {QStringLiteral("Exp.Ref.No"), QString()}, {QStringLiteral("K Tarihi"), tarih("KAYITTARIHI")}, {QStringLiteral("Koşul Kodu"), metin("KOSULKODU")}, {QStringLiteral("Top.Mik. (alt)"), m_logic.topMik()}, {QStringLiteral("Toplam Tutar (alt)"), m_logic.toplamTutar()}, {QStringLiteral("Genel Toplam (alt)"), m_logic.genelToplam()}, {QStringLiteral("Brüt Toplam"), tutar("BRUTTUTAR")}, {QStringLiteral("İsk. %"), tutar("SAT_ISKT")}, {QStringLiteral("Genel İsk 1"), tutar("GEN_ISK1T")}, {QStringLiteral("Genel İsk 1 %"), tutar("GEN_ISK1O")}, {QStringLiteral("Genel İsk 2"), tutar("GEN_ISK2T")}, {QStringLiteral("Genel İsk 2 %"), tutar("GEN_ISK2O")}, {QStringLiteral("Genel İsk 3"), tutar("GEN_ISK3T")}, {QStringLiteral("Genel İsk 3 %"), tutar("GEN_ISK3O")}, {QStringLiteral("Alt Maliyet 1"), tutar("FAT_ALTM1")}, {QStringLiteral("Alt Maliyet 2"), tutar("FAT_ALTM2")}, {QStringLiteral("Vade Gün"), util::formatFloat(accounts::kTamsayiBicimi, db::asFloat(m_logic.baslik(QStringLiteral("ODEMEGUNU"))))}, {QStringLiteral("Vade Tarih"), tarih("ODEMETARIHI")}, {QStringLiteral("Ara Toplam"), util::formatFloat(accounts::kTutarBicimi, m_logic.araToplam())}, {QStringLiteral("Toplam KDV"), tutar("KDV")}, {QStringLiteral("Genel Toplam"), tutar("GENELTOPLAM")}};
    for (const auto &[b, d] : degerler)
        if (QLineEdit *e = alanlar.value(b)) e->setText(d);
    chkKdvDahil->setChecked(m_logic.kdvDahil());
    // These four come from a second record, read through m_logic.ek. For example, "Kargo" shows
    // its column ACIK2.
    const QList<QPair<QString, const char *>> ek{{QStringLiteral("Koli Adedi"), "ACIK1"}, {QStringLiteral("Kargo"), "ACIK2"}, {QStringLiteral("Bakiye Takip"), "ACIK3"}, {QStringLiteral("İstenen Sevk"), "ACIK4"}};
    // No null check is made, so each caption must match one given to alan in the "Ek Bilgiler"
    // group.
    for (const auto &[b, f] : ek) alanlar.value(b)->setText(db::asText(m_logic.ek(QString::fromLatin1(f))));
}

void TfrmFaturaDetay::eBelgeAc(const QString &url)
{
    // The window lives on the stack and exec() blocks, so the logic's call returns only after the
    // user has closed it.
    WebPencere w(QStringLiteral("e-Belge"), QUrl(url), this);
    w.exec();
}

void TfrmFaturaDetay::kargoTakipAc(const QString &url)
{
    // Modal in the same way, with this dialog as parent so that it stays in front of the invoice.
    WebPencere w(QStringLiteral("Kargom Nerede"), QUrl(url), this);
    w.exec();
}

} // namespace bx::ui
