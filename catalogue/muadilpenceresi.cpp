/*
 * Lists the stocks of one equivalence group for the signed-in customer and turns a chosen row into
 * a basket line. The constructor lays out the columns through kur(); goster() then runs the
 * procedure and puts in a fresh row set with a quantity column added at the end. setMiktar() and
 * miktar() write and read that column, and sepeteEkle() checks the quantity before it calls the
 * basket and closes the view. Until goster() has run there are no rows, so reads give empty values
 * and writes do nothing.
 */
#include "catalogue/muadilpenceresi.h"
#include "catalogue/listekolonu.h"
#include "db/query.h"
#include "dialogs/dialogs.h"
#include "signin/programuser.h"

#include <cmath>

namespace bx::catalogue {

// The connection, user, dialogs, basket and view are held by reference and must outlive this
// object; the settings are taken over by value.
MuadilPenceresi::MuadilPenceresi(db::Connection &db, const signin::TProgramUser &user, dialogs::Dialogs &dialogs, ISepeteSatirEkle &sepet,
                                 IMuadilView &view, MuadilAyar ayar)
    : m_db(db), m_user(user), m_dialogs(dialogs), m_sepet(sepet), m_view(view), m_ayar(std::move(ayar))
{
    kur();
}

// Reads m_ayar for captions and visibility, so it can run only after the settings are in place. It
// also resets m_liste, which drops loaded rows.
void MuadilPenceresi::kur()
{
    const QString tam = QStringLiteral(",0;-,0");
    m_liste = dialogs::ListDef();
    m_liste.name = QStringLiteral("Muadil");
    QList<dialogs::ListColumn> &c = m_liste.columns;
    c << resimKolonu();
    c << kolon(QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 110);
    c << kolon(QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 240);
    c << kolon(QStringLiteral("MARKA"), QStringLiteral("Marka"), 100);
    c << kolon(QStringLiteral("URETICI_KODU"), QStringLiteral("ORJİNAL KODU"), 110);
    c << kolon(QStringLiteral("br1_payda"), QStringLiteral("Min Sip"), 55, tam, dialogs::Align::Right);
    dialogs::ListColumn koli = kolon(QStringLiteral("br2_payda"), QStringLiteral("Koli Adet"), 55, tam, dialogs::Align::Right);
    koli.visible = m_ayar.koliAdet;
    c << koli;
    // Same order as m_ayar.durum, because the index i joins field, caption and visibility.
    const char *const durum[3][2] = {{"STOK_DURUM", "Stok Durum"}, {"STOK_DURUM1", "Durum 1"}, {"STOK_DURUM2", "Durum 2"}};
    for (int i = 0; i < 3; ++i) {
        dialogs::ListColumn d = durumKolonu(QLatin1String(durum[i][0]), QString::fromUtf8(durum[i][1]));
        d.visible = m_ayar.durum[i];
        c << d;
    }
    const char *const bakiye[3] = {"STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2"};
    for (int i = 0; i < 3; ++i) {
        dialogs::ListColumn b = kolon(QLatin1String(bakiye[i]), m_ayar.bakiyeBaslik[i], 70, tam, dialogs::Align::Right);
        b.visible = m_ayar.bakiye[i];
        // The style function outlives the local column, so it keeps its own copy of the field
        // name.
        const QString alan = b.field;
        b.style = [alan](const db::RowSet &r, int row) {
            // A result without this balance column gets the default style instead of a read at
            // index -1.
            const int k = r.indexOf(alan);
            return k < 0 ? dialogs::CellStyle{} : bakiyeStili(r.at(row, k));
        };
        c << b;
    }
    c << kolon(QStringLiteral("NETMALIYET"), QStringLiteral("Net Maliyet"), 90, kTutarBicimi, dialogs::Align::Right);
    c << kolon(QStringLiteral("KDVNETMALIYET"), QStringLiteral("KDV'li Net Maliyet"), 100, kTutarBicimi, dialogs::Align::Right);
    dialogs::ListColumn miktar = kolon(kMiktar, QStringLiteral("Miktar"), 70, tam, dialogs::Align::Right);
    miktar.editable = true;
    c << miktar;
}

void MuadilPenceresi::goster()
{
    db::Query q(m_db, QStringLiteral("EXEC ap_MuadilStok :CARIKOD,:MUADILID,:ISPLASIYER"));
    q.setParam(QStringLiteral("CARIKOD"), m_user.CariKodu);
    q.setParam(QStringLiteral("MUADILID"), m_ayar.muadilId);
    q.setParam(QStringLiteral("ISPLASIYER"), m_user.isPlasiyer());
    q.open();
    // The window keeps its own copy: quantities are typed into it, never written back.
    const db::RowSetPtr kaynak = q.rows();
    // With no row set from the query the list still gets the quantity column, and zero rows.
    QStringList kolonlar = kaynak ? kaynak->columns() : QStringList();
    kolonlar << kMiktar;
    auto satirlar = std::make_shared<db::RowSet>(kolonlar);
    for (int i = 0; kaynak && i < kaynak->rowCount(); ++i) {
        QVector<QVariant> s = kaynak->row(i);
        // Appended last to match the place of kMiktar in the column list; without it the row would
        // be one value short.
        s << QVariant(0.0);
        satirlar->appendRow(std::move(s));
    }
    // Replaces the former rows as a whole, so quantities typed at an earlier showing are gone.
    m_liste.rows = satirlar;
}

QString MuadilPenceresi::deger(int satir, const QString &alan) const
{
    if (!m_liste.rows || satir < 0 || satir >= satirSayisi()) return {};
    const int k = m_liste.rows->indexOf(alan);
    return k < 0 ? QString() : db::asText(m_liste.rows->at(satir, k));
}

double MuadilPenceresi::miktar(int satir) const
{
    return db::asFloat(deger(satir, kMiktar));
}

// Stores the number as given; rounding and the minimum rule wait until sepeteEkle().
void MuadilPenceresi::setMiktar(int satir, double miktar)
{
    if (!m_liste.rows || satir < 0 || satir >= satirSayisi()) return;
    m_liste.rows->setValue(satir, m_liste.rows->indexOf(kMiktar), miktar);
}

void MuadilPenceresi::sepeteEkle(int satir)
{
    if (satir < 0 || satir >= satirSayisi()) return;
    // Both numbers are rounded up before they are compared: a typed 2.3 becomes 3 and a minimum of
    // 1.5 becomes 2, which leaves a remainder of 1 and is refused.
    const double q = std::ceil(miktar(satir));
    // A minimum of 0 would divide by zero: such a stock orders by ones.
    double m = std::ceil(db::asFloat(deger(satir, QStringLiteral("br1_payda"))));
    if (m < 1) m = 1;
    // A quantity of 0 leaves no remainder and a negative one leaves none above 0, so both pass
    // here and are stopped by the next test.
    if (std::fmod(q, m) > 0) {
        m_view.miktaraOdaklan(satir);
        m_dialogs.uyari(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"), int(dialogs::UyariTip::Dikkat));
        return;
    }
    // Nothing was ordered: the cursor goes back to the quantity without a message, and the window
    // stays open.
    if (q < 1) {
        m_view.miktaraOdaklan(satir);
        return;
    }
    // The rounded quantity is written, not the typed one. The window closes after the basket call
    // returns, so an exception there leaves it open.
    m_sepet.sepeteSatirEkle(deger(satir, QStringLiteral("STOK_KODU")), q);
    m_view.kapat();
}

} // namespace bx::catalogue
