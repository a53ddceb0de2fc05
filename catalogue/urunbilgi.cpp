/*
 * Reads what the database holds on a product and shapes it for the screen: decoded pictures, OEM
 * numbers, a customer's OEM prices and supplier names. The picture viewer starts from the stock
 * code it is given; with a result list attached, each step moves that list's focus and loads the
 * pictures again for the new row. Picking a supplier takes two calls: the click only stores the
 * criterion, and the search starts when the list closes.
 */
#include "catalogue/urunbilgi.h"
#include "catalogue/arama.h"
#include "catalogue/stokbilgi.h"
#include "util/textutil.h"
#include "db/query.h"
#include "db/sqltext.h"
#include "dialogs/dialogs.h"
#include "dialogs/listdef.h"

#include <QBuffer>
#include <QImageReader>

namespace bx::catalogue {

// The extension comes from the file name, not from the bytes: "foto.jpg" gives "JPG", the spelling
// resimCoz compares with.
QList<StokResim> stokResimleri(bx::db::Connection &db, const QString &stokKodu)
{
    bx::db::Query q(db, QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD"));
    q.setParam(QStringLiteral("KOD"), stokKodu);
    q.open();
    QList<StokResim> out;
    for (q.first(); !q.eof(); q.next()) out.append({q.str(QStringLiteral("UZANTI")), q.bytes(QStringLiteral("BILGI"))});
    return out;
}

QImage resimCoz(const QString &uzanti, const QByteArray &bilgi)
{
    // Null stands for an extension outside the three. It leads to the early return before any
    // bytes are decoded, so such a record cannot raise the error below.
    const char *bicim = nullptr;
    if (uzanti == QLatin1String("BMP")) bicim = "BMP";
    else if (uzanti == QLatin1String("JPG")) bicim = "JPEG";
    else if (uzanti == QLatin1String("PNG")) bicim = "PNG";
    if (!bicim) return {};
    QImage img;
    if (!img.loadFromData(bilgi, bicim))
        throw util::Error(QStringLiteral("Resim okunamadı (%1).").arg(uzanti), QStringLiteral("EInvalidGraphic"));
    return img;
}

QImage pngYukle(const QByteArray &veri)
{
    QImage img;
    if (!img.loadFromData(veri, "PNG")) return {};
    return img;
}

StokResimGezgin::StokResimGezgin(bx::db::Connection &db, const QString &stokKodu, const QString &stokAdi,
                                 ISonucListesi *liste)
    : m_db(db), m_kod(stokKodu), m_ad(stokAdi), m_liste(liste)
{
}

// Titles count from 1 while the pages are indexed from 0: two pages give "Resim 1" and "Resim 2".
QStringList StokResimGezgin::sayfaBasliklari() const
{
    QStringList l;
    for (int i = 0; i < m_sayfalar.size(); ++i) l << QStringLiteral("Resim %1").arg(i + 1);
    return l;
}

void StokResimGezgin::yukle()
{
    m_sayfalar.clear();
    // An extension that is not decoded still takes a page, as a null image, so page numbers keep
    // step with the records.
    for (const StokResim &r : stokResimleri(m_db, m_kod)) m_sayfalar.append(resimCoz(r.uzanti, r.bilgi));
}

void StokResimGezgin::git(int adim)
{
    // An empty list has to stop here: the upper bound below would become -1, less than the lower
    // bound 0.
    if (!m_liste || m_liste->satirSayisi() == 0) return;
    m_sayfalar.clear();
    // Stepping past an end stays on the end row: with 5 rows, row 4 and step +1 give 4, and the
    // same stock is loaded again.
    const int hedef = qBound(0, m_liste->satir() + adim, m_liste->satirSayisi() - 1);
    // The list holds the position, not the viewer: the next step starts from its satir(), so its
    // focus must move along.
    m_liste->satiraGit(hedef);
    m_kod = m_liste->deger(hedef, QStringLiteral("stok_kodu"));
    m_ad = m_liste->deger(hedef, QStringLiteral("stok_adi"));
    yukle();
}

void OemSayfasi::goster(const ISonucListesi *liste, bool sonucAcik)
{
    // Cleared before the checks, so the numbers of the previous product do not stay when there is
    // no row to show.
    numaralar.clear();
    metin.clear();
    if (!liste || !sonucAcik || liste->satirSayisi() == 0) {
        stokKoduBaslik.clear();
        stokAdiBaslik.clear();
        return;
    }
    const int s = liste->satir();
    stokKoduBaslik = liste->deger(s, QStringLiteral("stok_kodu"));
    stokAdiBaslik = liste->deger(s, QStringLiteral("stok_adi"));
    bx::db::Query q(m_db, QStringLiteral("exec ap_GetStokOEM :STOKKODU"));
    // Only the parameter is folded; the heading keeps the code as the list gave it.
    q.setParam(QStringLiteral("STOKKODU"), util::foldLookAlike(stokKoduBaslik));
    q.open();
    for (q.first(); !q.eof(); q.next()) numaralar << q.str(QStringLiteral("BILGI"));
    if (!numaralar.isEmpty()) metin = numaralar.first();
}

void oemFiyatlar(const KatalogAyar &ayar, dialogs::Dialogs &dialogs, IOemFiyatView &view)
{
    if (!ayar.WebOem) {
        view.oemFiyatSayfasi();
        return;
    }
    if (!dialogs::isWebAddress(ayar.OemFiyatAdresi)) {
        dialogs.uyari(QStringLiteral("Oem fiyat sayfasının adresi geçerli bir web adresi değil."), int(dialogs::UyariTip::Dikkat));
        return;
    }
    view.oemWebSayfasi(ayar.OemFiyatAdresi);
}

QList<OemFiyat> oemFiyatAra(bx::db::Connection &db, const QString &oemNo, const QString &cariKod)
{
    QList<OemFiyat> sonuc;
    const QString aranan = bx::db::searchText(oemNo).trimmed();
    if (aranan.isEmpty()) return sonuc;
    // The seven discounts compound instead of adding up: a list price of 100 with decimal rates 10
    // and 5, the rest 0, gives 100 * 0.9 * 0.95 = 85.5, not 85.
    bx::db::Query q(db, QStringLiteral(
                            "SELECT o.OEM_NO,v.STOK_KODU,v.STOK_ADI,v.LISTE_FIAT,"
                            "((1 - v.ORAN1 / 100) * (1 - v.ORAN2 / 100) * (1 - v.ORAN3 / 100) * (1 - v.ORAN4 / 100) * (1 - v.ORAN5 / 100) * (1 - v.ORAN6 / 100)* (1 - v.ORAN7 / 100)) * v.LISTE_FIAT AS NETMALIYET "
                            "FROM TB_STOKOEM o JOIN VW_SATIS v ON v.STOK_KODU=o.STOK_KODU "
                            "WHERE v.CARI_KOD=:CARIKOD AND o.OEM_NO LIKE :OEM ESCAPE '\\' ORDER BY o.OEM_NO,v.STOK_KODU"));
    q.setParam(QStringLiteral("CARIKOD"), cariKod);
    // The appended % is meant as the one wildcard; the ESCAPE '\' in the statement belongs to the
    // escaping done by likeLiteral.
    q.setParam(QStringLiteral("OEM"), QString(bx::db::likeLiteral(aranan) + QLatin1Char('%')));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        OemFiyat f;
        f.oemNo = q.str(QStringLiteral("OEM_NO"));
        f.stokKodu = q.str(QStringLiteral("STOK_KODU"));
        f.stokAdi = q.str(QStringLiteral("STOK_ADI"));
        f.listeFiat = q.toFloat(QStringLiteral("LISTE_FIAT"));
        f.netFiat = q.toFloat(QStringLiteral("NETMALIYET"));
        sonuc << f;
    }
    return sonuc;
}

void TedarikciListesi::yukle()
{
    // Only suppliers with a name: an empty brand is no card to pick.
    bx::db::Query q(m_db, QStringLiteral("SELECT MARKA FROM VW_LISTE where ISNULL(MARKA,'')<>'' GROUP BY MARKA order by MARKA"));
    q.open();
    // Cleared only after the query has opened, so a failing query leaves the earlier names in
    // place.
    markalar.clear();
    for (q.first(); !q.eof(); q.next()) markalar << q.str(QStringLiteral("MARKA"));
}

int TedarikciListesi::tusBirakildi(int tus) const
{
    // Qt codes of ordinary character keys fit in 16 bits and equal the character, a letter key
    // giving its capital; keys such as Escape lie above 0xFFFF and name no character.
    if (tus <= 0 || tus > 0xFFFF) return -1;
    const QChar c(tus);
    for (int i = 0; i < markalar.size(); ++i)
        if (markalar.at(i).startsWith(c, Qt::CaseSensitive)) return i;
    return -1;
}

void TedarikciListesi::kartTiklandi(int sira, TAramaSayfasi &arama)
{
    if (sira < 0 || sira >= markalar.size()) return;
    arama.kriter().Tedarikci = markalar.at(sira);
}

void TedarikciListesi::kapandi(TAramaSayfasi &arama)
{
    // Looks at the stored criterion, not at how the list was closed: a supplier set earlier starts
    // the search after a cancel too.
    if (!arama.kriter().Tedarikci.isEmpty()) arama.actBul();
}

void hucreKopyala(const dialogs::ListDef &liste, int satir, const QString &alan, dialogs::Dialogs &dialogs)
{
    // With no such cell, or no such column below, the clipboard keeps its content.
    if (!liste.rows || satir < 0 || satir >= liste.rows->rowCount()) return;
    const int k = liste.rows->indexOf(alan);
    if (k < 0) return;
    dialogs.setClipboard(bx::db::asText(liste.rows->at(satir, k)));
}

namespace urunBilgiKoruma {

void tusBirakildi(dialogs::Dialogs &dialogs) { dialogs.setClipboard(QString()); }

bool tusYutulur(int tus, Qt::KeyboardModifiers mod)
{
    // Qt reports Key_C with or without Shift, and the modifier is tested as a bit, so Ctrl+Shift+C
    // is swallowed as well.
    return (mod & Qt::ControlModifier) && tus == Qt::Key_C;
}

} // namespace urunBilgiKoruma

} // namespace bx::catalogue
