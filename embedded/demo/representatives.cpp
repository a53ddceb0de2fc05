// Demo data: representatives and sales support.
#include "embedded/demo/generator.h"

namespace bx::embedded::demo {

// Creates the logins: a configurable number of representatives, one sales support user and one
// representative who has left. Only the generated codes go into the reps list, which later steps
// use to pick a representative, so this has to run before they do.
void Generator::representatives()
{
    Ins p(db, "INSERT INTO tb_plasiyer(plasiyer_giris_kodu, PLASIYER_KODU, ACIKLAMA, sifre, KULLANICITIPI, AKTIF, NETSISADI,"
              " NETSISFIFRE, PLSKISIT, ISK_ISACTIVE, ISKKISIT_ISACTIVE, BYEDEK, SIPARIS_MESSAGE, POS_MESSAGE, ISOZELFIYAT, IADEYETKI,"
              " CEPTEL, EMAIL) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    Ins pk(db, "INSERT INTO TB_PLSKAYIT(KOD, ACIKLAMA, CEPTEL, EMAIL) VALUES(?,?,?,?)");
    // Computed once and shared, so all demo logins take the same password.
    const QString demoDigest = passwordDigest(QStringLiteral("1234"));
    for (int i = 0; i < repCount; ++i) {
        const QString code = QStringLiteral("P%1").arg(i + 1, 2, 10, QChar(u'0'));
        const QString first = QString::fromUtf8(firstNames()[rng.below(int(firstNames().size()))]);
        const QString last = QString::fromUtf8(surnames()[rng.below(int(surnames().size()))]);
        // Turkish casing: "ÇİFTÇİ" is "Çiftçi", not "i" with a combining dot.
        const QString name = first + u' ' + last.left(1) + util::trLower(last.mid(1));
        const QString tel = rng.pattern(QStringLiteral("0 53# ### ## ##"));
        const QString mail = asciiFold(first) + u'.' + asciiFold(last) + QStringLiteral("@ornek.com.tr");
        // Each representative sees only the own customers in the lookup.
        const QString kisit = QStringLiteral(" AND PLASIYER_KODU='%1'").arg(code);
        // The first representative always has both optional rights, so there is one login on which
        // they can be shown; the others get them by chance.
        p.row({code, code, name, demoDigest, 1, "E", QStringLiteral("PLS%1").arg(i + 1), QString(), kisit,
               1, i == 0 ? 1 : int(rng.chance(0.5)), 0, 0, 0, i == 0 ? 1 : int(rng.chance(0.3)), "PLASIYER", tel, mail});
        pk.row({code, name, tel, mail});
        reps.append(code);
    }
    // Sales support has no representative code and an empty restriction, so its lookup is not
    // narrowed to one representative's customers. The demo orders name D01 as approver.
    p.row({"D01", "", "Satış Destek", demoDigest, 2, "E", "DESTEK", QString(), "", 1, 0, 0, 1, 1, 1, "DESTEK",
           "0 850 000 00 01", "destek@ornek.com.tr"});
    // Inactive through "H" and kept out of reps.
    p.row({"P99", "P99", "Ayrılan Plasiyer", demoDigest, 1, "H", "PLS99", QString(), " AND PLASIYER_KODU='P99'", 0, 0, 0, 0, 0, 0,
           "", Null(), Null()});
}

} // namespace bx::embedded::demo
