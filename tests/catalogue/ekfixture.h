#pragma once
// What the tests of the catalogue's windows share: the basket written through
// its own insert statement, counting helpers and a few known rows.
#include "basket/sepet.h"
#include "catalogue/arama.h"
#include "catalogue/sepetesatirekle.h"
#include "db/query.h"
#include "db/values.h"
#include "tests/support/katalogverisi.h"
#include "signin/programuser.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <memory>

namespace bx::test::fixture {

// The basket as the program writes into it: the basket's own insert statement.
class SepetYazici : public catalogue::ISepeteSatirEkle {
public:
    SepetYazici(db::Connection &db, const signin::TProgramUser &user) : m_db(db), m_user(user) {}
    QStringList yazilanlar;
    void sepeteSatirEkle(const QString &stokKodu, double miktar) override
    {
        basket::SepetSatiri s;
        s.stokKodu = stokKodu;
        s.miktar = miktar;
        basket::qrySepetInsert(m_db, m_user, s);
        yazilanlar << stokKodu;
    }

private:
    db::Connection &m_db;
    const signin::TProgramUser &m_user;
};

inline QVariant deger(db::Connection &c, const QString &sql, const QVariantList &degerler = {})
{
    const db::RowSetPtr r = c.runSqlite(sql, degerler);
    return r && r->rowCount() ? r->at(0, 0) : QVariant();
}

inline int tamSayi(db::Connection &c, const QString &sql, const QVariantList &degerler = {})
{
    return deger(c, sql, degerler).toInt();
}

// Column values of a row set, in order.
inline QStringList sutun(const db::RowSetPtr &r, const QString &alan)
{
    QStringList out;
    if (!r) return out;
    const int k = r->indexOf(alan);
    for (int i = 0; i < r->rowCount(); ++i) out << db::asText(r->at(i, k));
    return out;
}

// Stocks of two equivalence groups (91001: BXM1, BXM2, BXM5 without a price;
// 91002: BXM3, BXM4) for the customer BXC1 of katalogVerisi.
inline void muadilVerisi(db::Connection &c)
{
    const char *ins = "INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, SATIS1, KDV_ORANI, BR1_PAYDA, BR2_PAYDA,"
                      " MUADILID) VALUES(?,?,?,?,?,?,?,?,?)";
    c.runSqlite(ins, {"BXM1", "ZQYBALATA ON", "M-1", "BXMARKA", 200.0, 20.0, 5.0, 20.0, 91001});
    c.runSqlite(ins, {"BXM2", "ZQYBALATA ARKA", "M-2", "BXMARKA", 100.0, 20.0, 0.0, 1.0, 91001});
    c.runSqlite(ins, {"BXM5", "ZQYBALATA FIYATSIZ", "M-5", "BXMARKA", 0.0, 20.0, 1.0, 1.0, 91001});
    c.runSqlite(ins, {"BXM3", "ZQYDISK SAG", "M-3", "BXMARKA2", 50.0, 20.0, 1.0, 1.0, 91002});
    c.runSqlite(ins, {"BXM4", "ZQYDISK SOL", "M-4", "BXMARKA2", 60.0, 20.0, 1.0, 1.0, 91002});
    c.runSqlite("INSERT INTO TB_STOKBAKIYE(STOK_KODU, STOK_BAKIYE, STOK_BAKIYE1, STOK_DURUM, STOK_DURUM1) VALUES"
                "('BXM1', 12, 3, '1VAR', '2KRT'), ('BXM2', 0, 0, '5YOK', '5YOK'), ('BXM3', 4, 0, '2KRT', '5YOK')",
                {});
}

// A search page with no screen behind it.
class SessizAramaView : public catalogue::IAramaView {
public:
    void kriterleriGoster() override {}
    bool aramaSayfasiAcik() const override { return true; }
    void aramaSayfasinaGec() override {}
    void stokListesiSekmesineGec() override {}
    void hizliAramayaOdaklan() override {}
    void sonucListesineOdaklan() override {}
    void bulEtkin(bool) override {}
    void sonucDegisti() override {}
    void gorunumDegisti(bool) override {}
    QTime aktifSure() const override { return QTime(0, 1); }
    bool urunBilgiPaneliAcik() const override { return false; }
    void urunBilgiMetniGoster(const QString &) override {}
    int ekrandakiSatir() const override { return satir; }
    int satir = 0;
};

// A fresh database with the known rows, the customer BXC1 and recorded dialogs.
struct EkOrtam {
    TestDatabase tdb;
    std::unique_ptr<db::Connection> db = tdb.connect();
    signin::TProgramUser user = musteri();
    ScriptedDialogs dialogs;
    EkOrtam()
    {
        katalogVerisi(*db);
        muadilVerisi(*db);
    }
};

} // namespace bx::test::fixture
