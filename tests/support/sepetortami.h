/*
 * Fills a private copy of the demo database with rows of its own and offers short ways to act on
 * them. Construction writes the condition, brand, customer and stocks through the connection and
 * ends with a signed-in customer. A test then switches the user if it needs to, writes basket
 * lines directly into tb_sepet, lets the catalogue object or other code work on the same
 * connection, and reads results back as plain numbers. The connection and the user are the shared
 * state, so both must outlive whatever is built on them.
 */
#pragma once
// A customer, a price condition and three stocks of known prices on a fresh
// copy of the demo database, so that every total can be worked out by hand.
//   condition TSTK, discount group "TSTG": rates 10, 0, 0, 5, 0, 0, 0
//   condition TSTK, default group:         rates 3, 2, 0, 0, 0, 0, 0
//   TST-A list 100, TST-B list 50, TST-C list 80, TST-0 list 0; tax 20 %
#include "catalogue/stokbilgi.h"
#include "db/query.h"
#include "signin/programuser.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QtTest>
#include <memory>

namespace bx::test {

// Members are built in the order written: the connection needs the copied file, and the catalogue
// object needs the connection and the user. Destruction runs backwards, so the connection is gone
// before the temporary folder.
struct SepetOrtami {
    TestDatabase db;
    // Before "::" only types and namespaces are looked up, so db::Connection still means the
    // namespace although a member is named db too.
    std::unique_ptr<db::Connection> c = db.connect();
    ScriptedDialogs dlg;
    signin::TProgramUser user;
    std::unique_ptr<catalogue::TStokBilgi> stok = std::make_unique<catalogue::TStokBilgi>(*c, user);

    static constexpr const char *kCari = "TST001";

    SepetOrtami()
    {
        calistir("INSERT INTO TB_KOSUL(KOSUL_KODU, ACIKLAMA) VALUES('TSTK', 'Test koşulu')");
        calistir("INSERT INTO TB_KOSULISKONTO(KOSUL_KODU, ISK_GRUP, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, ORAN7) "
                 "VALUES('TSTK', 'TSTG', 10, 0, 0, 5, 0, 0, 0)");
        calistir("INSERT INTO TB_KOSULISKONTO(KOSUL_KODU, ISK_GRUP, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, ORAN7) "
                 "VALUES('TSTK', '', 3, 2, 0, 0, 0, 0, 0)");
        // The stocks below name this brand, and its ISK_GRUP is the link to the 'TSTG' rates
        // rather than to the default row.
        calistir("INSERT INTO TB_MARKA(MARKA, ACIKLAMA, ISK_GRUP) VALUES('TSTMARKA', 'Test', 'TSTG')");
        calistir("INSERT INTO TB_CARISABIT(CARI_KOD, CARI_ISIM, KOSUL_KODU, VADE_GUNU) VALUES('TST001', 'TEST OTOMOTİV', 'TSTK', 30)");
        const char *stoklar[][3] = {{"TST-A", "Fren Balatası", "100"}, {"TST-B", "Yağ Filtresi", "50"}, {"TST-C", "Silecek", "80"}, {"TST-0", "Fiyatsız Ürün", "0"}};
        for (auto &s : stoklar) {
            db::Query q(*c, QStringLiteral("INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, MARKA, SATIS1, KDV_ORANI, BR1_PAYDA, "
                                           "BR2_PAYDA, ISKONTO_KISIT, OLCU_BR1) VALUES(:K, :A, 'TSTMARKA', :F, 20, 1, 1, 10, 'ADET')"));
            q.setParam(QStringLiteral("K"), QString::fromUtf8(s[0]));
            q.setParam(QStringLiteral("A"), QString::fromUtf8(s[1]));
            q.setParam(QStringLiteral("F"), QString::fromUtf8(s[2]).toDouble());
            q.exec();
            db::Query b(*c, QStringLiteral("INSERT INTO TB_STOKBAKIYE(STOK_KODU, STOK_BAKIYE, STOK_DURUM) VALUES(:K, 5, '1VAR')"));
            b.setParam(QStringLiteral("K"), QString::fromUtf8(s[0]));
            b.exec();
        }
        musteri();
    }

    void calistir(const char *sql) { db::Query(*c, QString::fromUtf8(sql)).exec(); }

    // A customer user at terminal 1.
    void musteri()
    {
        // A fresh object wipes what an earlier plasiyer() left behind, such as PlasiyerKodu and
        // CepIsk.
        user = signin::TProgramUser();
        user.KullaniciTipi = 0;
        user.KullaniciKodu = QString::fromLatin1(kCari);
        user.CariKodu = QString::fromLatin1(kCari);
        user.Plasiyermi = QStringLiteral("H");
        user.TerninalNo = 1;
        user.SiparisGecebilme = true;
    }
    // A representative working for the customer.
    void plasiyer(int tip = 1)
    {
        // Starting from the customer keeps CariKodu at TST001. The user code PLS9 and the
        // representative code P9 differ, so a test can tell which of them was used.
        musteri();
        user.KullaniciTipi = tip;
        user.KullaniciKodu = QStringLiteral("PLS9");
        user.PlasiyerKodu = QStringLiteral("P9");
        user.Plasiyermi = QStringLiteral("E");
        user.CepIsk = true;
    }

    // A basket line written directly, as another terminal or user would.
    int satir(const QString &stok, double miktar, bool onay = true, double cepIsk = 0, int terminal = 1,
              const QString &plasiyermi = QStringLiteral("H"), const QString &plsKodu = QString(), double ozelFiyat = 0)
    {
        db::Query q(*c, QStringLiteral("INSERT INTO tb_sepet(cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
                                       "cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay) "
                                       "VALUES(:C, :S, :M, :PM, :PK, :T, :I, :K, '', :O, :ON)"));
        q.setParam(QStringLiteral("C"), QString::fromLatin1(kCari));
        q.setParam(QStringLiteral("S"), stok);
        q.setParam(QStringLiteral("M"), miktar);
        q.setParam(QStringLiteral("PM"), plasiyermi);
        // The default plsKodu is a null string; it is turned into an empty one here.
        q.setParam(QStringLiteral("PK"), plsKodu.isNull() ? QStringLiteral("") : plsKodu);
        q.setParam(QStringLiteral("T"), terminal);
        q.setParam(QStringLiteral("I"), cepIsk);
        // With plasiyermi "E" the line is recorded under plsKodu, so pass both together; otherwise
        // it is recorded under the customer's code.
        q.setParam(QStringLiteral("K"), plasiyermi == QLatin1String("E") ? plsKodu : QString::fromLatin1(kCari));
        q.setParam(QStringLiteral("O"), ozelFiyat);
        q.setParam(QStringLiteral("ON"), onay ? 1 : 0);
        q.exec();
        // The highest key is the new line's as long as keys grow and nothing else inserts in
        // between.
        return int(sayi("SELECT MAX(inckeyno) FROM tb_sepet"));
    }

    double sayi(const QString &sql)
    {
        db::Query q(*c, sql);
        q.open();
        return q.isEmpty() ? 0 : db::asFloat(q.value(0));
    }
    double sayi(const char *sql) { return sayi(QString::fromUtf8(sql)); }
    // Counts the lines of every terminal and user, approved or not.
    int sepetAdedi() { return int(sayi("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'TST001'")); }
};

} // namespace bx::test
