// Demo data: customers, terminals, permissions.
#include "embedded/demo/generator.h"

namespace bx::embedded::demo {

// Writes the demo customers into two customer tables together with their terminals and
// permissions, and appends the same customers to custs, where later subjects look them up by
// index. representatives() has to fill reps first, because the loop takes i modulo its size.
// Indexes 0 to 3 carry fixed traits for the demo accounts, while the remaining values come from
// the shared rng. Adding, dropping or moving a single draw therefore changes the data generated
// after it.
void Generator::customers()
{
    Ins c(db, "INSERT INTO TB_CARISABIT(CARI_KOD, CARI_ISIM, ADRES1, ADRES2, IL, ILCE, TEL1, TEL2, EMAIL, VERGI_DAIRESI, VERGI_NO,"
              " BOLGE_KODU, BOLGE_ACIKLAMA, KOSUL_KODU, PLASIYER_KODU, CARI_DURUMU, AYNICARI, IS_KARGOLIMIT, BYEDEK, IADEYETKI, VADE_GUNU,"
              " KAYIT_TARIHI, sifre1, sifre2, sifre3, sifre4, kl_baslik, kl_stok_kodu, kl_bakiye, kl_sizin_fiyatiniz)"
              " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    Ins cs(db, "INSERT INTO TBLCASABIT(CARI_KOD, CARI_ISIM, CARI_ADRES, CARI_IL, CARI_ILCE, CARI_TEL, PLASIYER_KODU, VERGI_DAIRESI,"
               " VERGI_NUMARASI, KOSULKODU) VALUES(?,?,?,?,?,?,?,?,?,?)");
    Ins t(db, "INSERT INTO TB_TERMINAL(CARI_KOD, TERMINAL_NO, ACIKLAMA, AKTIF) VALUES(?,?,?,?)");
    Ins y(db, "INSERT INTO TB_CARIYETKI(CARI_KOD, TERMINAL_NO, SIPARIS_GECME, ARAMA_YAPSIN, HAREKET_GORME, YASLANDIRMA_GORME,"
              " POS_KULLANIM, BEKLEMEVRAK_GORME, ENCOKSATAN_GORME, REPXPERT_GORME, RESIM_GOSTER, MUADIL_GOSTER, MIKTAR_GOSTERME)"
              " VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // The digests are worked out once here and reused for the rows, so customers with the same
    // demo password store the same text.
    const QString demo = passwordDigest(QStringLiteral("1234"));
    const QString initial = passwordDigest(opt.initialPassword);
    const QString demo2 = passwordDigest(QStringLiteral("5678"));
    int linkGroup = 0;
    for (int i = 0; i < customerCount; ++i) {
        Customer cu;
        // Index 0 becomes 120.01.0001. customerCount stops at 5000, so four digits are enough and
        // the codes keep one length.
        cu.code = QStringLiteral("120.01.%1").arg(i + 1, 4, 10, QChar(u'0'));
        const QString sn = QString::fromUtf8(surnames()[rng.below(int(surnames().size()))]);
        const QString business = QString::fromUtf8(businessWords()[rng.below(int(businessWords().size()))]);
        const QString form = QString::fromUtf8(companyForms()[rng.below(int(companyForms().size()))]);
        cu.name = QStringLiteral("%1 %2 %3").arg(sn, business, form);
        const Place &pl = places()[rng.below(int(places().size()))];
        cu.il = QString::fromUtf8(pl.il);
        cu.ilce = QString::fromUtf8(pl.ilce);
        cu.adres = QStringLiteral("%1 No:%2").arg(QString::fromUtf8(streets()[rng.below(int(streets().size()))])).arg(rng.range(1, 180));
        cu.tel = QStringLiteral("0 (%1) ").arg(QString::fromUtf8(pl.area)) + rng.pattern(QStringLiteral("### ## ##"));
        cu.kosul = QStringLiteral("K%1").arg(rng.range(1, 6), 2, 10, QChar(u'0'));
        // Representatives are dealt out in turn, which spreads customers evenly over them.
        cu.pls = reps[i % reps.size()];
        // An empty literal is not a null QString, so Value stores it as empty text; a plain
        // QString() would be stored as NULL.
        QString durum = QStringLiteral("");
        if (rng.chance(0.05)) durum = QStringLiteral("B");
        else if (rng.chance(0.02)) durum = QStringLiteral("C");
        QString ayni = QStringLiteral("");
        // Dividing the counter by two puts linked customers in pairs: counts 0 and 1 give G002, 2
        // and 3 give G003. Numbering starts at 2 because G001 belongs to customers 0 and 3. With
        // an odd number of hits the last group has one member.
        if (i == 0 || i == 3) ayni = QStringLiteral("G001"); // the first demo customer has a linked account
        else if (i > 5 && rng.chance(0.1)) ayni = QStringLiteral("G%1").arg(2 + (linkGroup++) / 2, 3, 10, QChar(u'0'));
        // The demo accounts.
        QString s1 = demo, s2, s3, s4;
        // These overrides come after the random draws, so neither a drawn condition nor a drawn B
        // or C status can stick to the main demo account.
        if (i == 0) {
            cu.kosul = QStringLiteral("K01");
            durum = QStringLiteral("");
            s2 = demo2;
            s3 = demo;
        }
        if (i == 1) {
            s1 = initial;
            durum = QStringLiteral("");
        }
        if (i == 2) durum = QStringLiteral("B");
        // Overrides the rotation, which would otherwise hand customers 1 and 2 to the next
        // representatives.
        if (i < 3) cu.pls = reps.first();
        // Ins::row binds by position, so the values must follow the column list exactly. Customer
        // 0 skips the draw for IS_KARGOLIMIT because its value is fixed. The running number in the
        // mail domain keeps addresses apart when surnames repeat.
        c.row({cu.code, cu.name, cu.adres, rng.chance(0.3) ? QStringLiteral("Kat:%1").arg(rng.range(1, 4)) : QString(), cu.il, cu.ilce,
               cu.tel, rng.chance(0.4) ? QStringLiteral("0 (%1) ").arg(QString::fromUtf8(pl.area)) + rng.pattern(QStringLiteral("### ## ##")) : QString(),
               asciiFold(sn) + QStringLiteral("@bayi%1.ornek.com.tr").arg(i + 1), QStringLiteral("%1 V.D.").arg(cu.ilce), rng.digits(10),
               QStringLiteral("B%1").arg(rng.range(1, 6)), QStringLiteral("%1 BÖLGESİ").arg(cu.il), cu.kosul, cu.pls, durum, ayni,
               i == 0 ? 1 : int(rng.chance(0.3)), int(rng.chance(0.1)), i == 0 ? QStringLiteral("BAYI") : QStringLiteral(""), 30 * rng.range(1, 3),
               dateText(today.addDays(-rng.range(200, 3000))), s1, s2.isEmpty() ? QString() : s2, s3.isEmpty() ? QString() : s3,
               s4.isEmpty() ? QString() : s4, i == 0 ? QStringLiteral("SATIŞ FİYATINIZ") : QString(), i == 2 ? 2 : 1, i == 2 ? 2 : 0, 0});
        cs.row({cu.code, cu.name, cu.adres, cu.il, cu.ilce, cu.tel, cu.pls, QStringLiteral("%1 V.D.").arg(cu.ilce), rng.digits(10), cu.kosul});
        t.row({cu.code, 1, "Merkez", "E"});
        if (i == 0) {
            t.row({cu.code, 2, "Depo", "E"});
            t.row({cu.code, 3, "Eski kasa", "H"}); // switched off by the distributor
            t.row({cu.code, 4, "Yeni kasa", "E"}); // set up, no password yet
        } else if (rng.chance(0.15)) {
            t.row({cu.code, 2, "Şube", "E"});
        }
        if (i == 0) {
            y.row({cu.code, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
            y.row({cu.code, 2, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1});
        } else if (i != 1 && rng.chance(0.6)) {
            // The rights are mostly granted: !rng.chance(0.05) yields 1 in about 95 of 100 cases.
            // The last flag is not negated, so it is set for about one in five. Customer 1 gets no
            // row at all.
            y.row({cu.code, 1, int(!rng.chance(0.05)), int(!rng.chance(0.05)), int(!rng.chance(0.1)), int(!rng.chance(0.2)),
                   int(!rng.chance(0.3)), 1, 1, int(!rng.chance(0.3)), 1, 1, int(rng.chance(0.2))});
        }
        // Appended after the overrides, so netPrice() and later subjects see the final condition
        // and representative.
        custs.append(cu);
    }
}

} // namespace bx::embedded::demo
