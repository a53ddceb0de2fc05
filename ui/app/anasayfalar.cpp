/*
 * Maps page identifiers to captions and builds placeholder pages from them. bosSayfaOlustur picks
 * the sub-page captions for a page, and BosSayfa turns them into tabs that are later found again
 * by caption. A page without sub-pages has no tab widget, so the lookups test for that first.
 */
#include "ui/app/anasayfalar.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bx::ui {

QString anaSayfaBasligi(AnaSayfa s)
{
    // There is no default branch, so a compiler can warn when a new page lacks a caption. A value
    // outside the enumeration falls through to the empty string below.
    switch (s) {
    case AnaSayfa::Arama: return QStringLiteral("Arama");
    case AnaSayfa::Sepet: return QStringLiteral("Sepet");
    case AnaSayfa::Kampanya: return QStringLiteral("Kampanya");
    case AnaSayfa::Katalog: return QStringLiteral("Repxpert");
    case AnaSayfa::Finans: return QStringLiteral("Finans");
    case AnaSayfa::Stok: return QStringLiteral("Stok");
    case AnaSayfa::Siparis: return QStringLiteral("Sipariş");
    case AnaSayfa::Kataloglar: return QStringLiteral("Kataloglar");
    case AnaSayfa::Plasiyer: return QStringLiteral("Plasiyer");
    case AnaSayfa::SiparisIslemleri: return QStringLiteral("Sipariş İşlemleri");
    case AnaSayfa::SatisDestek: return QStringLiteral("Satış Destek");
    case AnaSayfa::OemFiyatlar: return QStringLiteral("Oem Fiyatlar");
    case AnaSayfa::SanalPos: return QStringLiteral("Sanal Pos");
    case AnaSayfa::IstekOneri: return QStringLiteral("İstek Öneri");
    case AnaSayfa::Iade: return QStringLiteral("İade");
    }
    return {};
}

BosSayfa::BosSayfa(const QString &baslik, const QStringList &altSayfalar, QWidget *parent)
    : QWidget(parent), m_baslik(baslik)
{
    setObjectName(baslik);
    setAccessibleName(baslik);
    auto *kutu = new QVBoxLayout(this);
    auto *etiket = new QLabel(baslik, this);
    QFont f = etiket->font();
    // Enlarges relative to the label's own font: 9 points become 15.
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    etiket->setFont(f);
    kutu->addWidget(etiket);
    // m_sekmeler stays null without sub-pages, and altSayfaGoster and aktifAltSayfa rely on that.
    if (!altSayfalar.isEmpty()) {
        m_sekmeler = new QTabWidget(this);
        for (const QString &a : altSayfalar) {
            auto *w = new QWidget(m_sekmeler);
            w->setObjectName(a);
            m_sekmeler->addTab(w, a);
        }
        kutu->addWidget(m_sekmeler, 1);
    } else {
        // The stretch holds the caption at the top of an otherwise empty page.
        kutu->addStretch();
    }
}

// The main window calls this by name through invokeMethod, so a page that replaces the placeholder
// needs a method of the same name and parameter to react.
bool BosSayfa::altSayfaGoster(const QString &baslik)
{
    if (!m_sekmeler)
        return false;
    for (int i = 0; i < m_sekmeler->count(); ++i) {
        if (m_sekmeler->tabText(i) == baslik) {
            m_sekmeler->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QString BosSayfa::aktifAltSayfa() const
{
    return m_sekmeler ? m_sekmeler->tabText(m_sekmeler->currentIndex()) : QString();
}

QWidget *bosSayfaOlustur(AnaSayfa s, QWidget *parent)
{
    // The shared constants are used for sub-pages that are opened by name, so the tab text and the
    // later lookup cannot differ. Pages not named below get no tabs.
    QStringList alt;
    if (s == AnaSayfa::Siparis)
        alt = {QStringLiteral("Sipariş"), kSiparisBakiyeleri};
    else if (s == AnaSayfa::SatisDestek)
        alt = {kSiparisOnay};
    else if (s == AnaSayfa::Finans)
        alt = {QStringLiteral("Cari Hareket"), QStringLiteral("Beklemedeki Evrak Listesi")};
    return new BosSayfa(anaSayfaBasligi(s), alt, parent);
}

} // namespace bx::ui
