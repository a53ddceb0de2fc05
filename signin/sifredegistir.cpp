/*
 * Changes the password of the signed-in user in the ordering database. tamam checks the three
 * inputs without touching the database, then degistir compares the old password's digest with the
 * stored one and writes the new digest. The account comes from the shared user object, so sign-in
 * must have filled it first. Zorunlu keeps the dialog from closing until a change has succeeded.
 */
#include "signin/sifredegistir.h"

#include "signin/appcontext.h"
#include "db/dberror.h"
#include "db/query.h"
#include "dialogs/dialogs.h"
#include "signin/datalistemodul.h"
#include "signin/programuser.h"
#include "util/turkish.h"

namespace bx::signin {

using bx::db::Query;

SifreDegistir::SifreDegistir(AppContext &ctx, bool zorunlu) : Zorunlu(zorunlu), m_ctx(ctx) {}

// The checks run in order and the first failure ends the call, with one warning and the input it
// concerns in the result. The old password is verified last, in degistir, because that needs the
// database.
SifreDegistir::Sonuc SifreDegistir::tamam(const QString &eski, const QString &yeni, const QString &tekrar)
{
    dialogs::Dialogs &d = *m_ctx.dialogs;
    const int dikkat = int(dialogs::UyariTip::Dikkat);
    if (eski.isEmpty()) {
        d.uyari(QStringLiteral("Şifre Boş Bırakılamaz"), dikkat);
        return {false, EskiSifre};
    }
    if (yeni.isEmpty()) {
        d.uyari(QStringLiteral("Şifre Boş Bırakılamaz"), dikkat);
        return {false, YeniSifre};
    }
    if (tekrar.isEmpty()) {
        d.uyari(QStringLiteral("Şifre Boş Bırakılamaz"), dikkat);
        return {false, SifreTekrari};
    }
    if (tekrar != yeni) {
        d.uyari(QStringLiteral("Şifreler Uyuşmuyor...."), dikkat);
        return {false, SifreTekrari};
    }
    if (yeni == eski) {
        d.uyari(QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."), dikkat);
        return {false, YeniSifre};
    }
    // The digest is taken over the Windows code page: a letter outside it
    // would digest as "?", and any other such letter would then sign in too.
    const QString yabanci = util::outsideWin1254(yeni);
    if (!yabanci.isEmpty()) {
        QStringList harfler;
        // Splitting by code point keeps a character outside the basic plane, such as an emoji,
        // whole; by QChar it would be listed as two broken halves.
        for (const uint c : yabanci.toUcs4())
            harfler << QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
        d.uyari(QStringLiteral("Yeni şifrede kullanılamayan karakter var: ") + harfler.join(u' ')
                    + QStringLiteral(". Şifrede Türkçe klavyedeki harfler, rakamlar ve işaretler kullanılabilir."),
                dikkat);
        return {false, YeniSifre};
    }
    // Database errors and the terminal range error from degistir end here: they are reported
    // through hata and become an ordinary failed result, so Zorunlu stays as it was.
    try {
        return degistir(eski, yeni);
    } catch (const std::exception &e) {
        m_ctx.hata(e);
        return {false, EskiSifre};
    }
}

// Expects inputs that tamam has already checked. It returns a failure for a wrong old password but
// throws for everything else.
SifreDegistir::Sonuc SifreDegistir::degistir(const QString &eski, const QString &yeni)
{
    const TProgramUser &u = *m_ctx.user;
    bx::db::Connection &db = m_ctx.data->dbSirket;
    const QString eskiOzet = TDataListeModul::sifreOzeti(eski);
    dialogs::Dialogs &d = *m_ctx.dialogs;

    // A customer account has one password per terminal, so only this terminal's column is checked
    // and changed: terminal 3 reads and writes sifre3 and leaves the other eleven alone. The row
    // is found by CariKodu.
    if (musteriYolu(u.KullaniciTipi)) {
        // The column name is built from the number: only the twelve that exist may reach the text.
        if (u.TerninalNo < 1 || u.TerninalNo > 12)
            throw util::Error(QStringLiteral("Terminal numarası %1 için şifre alanı yok (1-12)").arg(u.TerninalNo));
        const QString kolon = QStringLiteral("sifre%1").arg(u.TerninalNo);
        db::Query q(db, QStringLiteral("select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12 "
                                       "from tb_carisabit where cari_kod=:cari_kod"));
        q.setParam(QStringLiteral("cari_kod"), u.CariKodu);
        q.open();
        // The empty test comes first, so no column is read without a row. A missing account and a
        // wrong password give the same message.
        if (q.isEmpty() || q.str(kolon) != eskiOzet) {
            d.uyari(QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz..."), int(dialogs::UyariTip::Dikkat));
            return {false, EskiSifre};
        }
        // A column name cannot be a bound parameter, so it is put into the text, which the range
        // check above makes possible; the digest and the code stay bound.
        db::Query u2(db, QStringLiteral("update tb_carisabit set %1=:sifre where cari_kod=:cari_kod").arg(kolon));
        u2.setParam(QStringLiteral("sifre"), TDataListeModul::sifreOzeti(yeni));
        u2.setParam(QStringLiteral("cari_kod"), u.CariKodu);
        u2.exec();
    } else {
        // This path has a single password per sign-in code, whatever the terminal, and finds its
        // row by KullaniciKodu instead of CariKodu.
        db::Query q(db, QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu"));
        q.setParam(QStringLiteral("kodu"), u.KullaniciKodu);
        q.open();
        if (q.isEmpty() || q.str(QStringLiteral("sifre")) != eskiOzet) {
            d.uyari(QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz..."), int(dialogs::UyariTip::Dikkat));
            return {false, EskiSifre};
        }
        db::Query u2(db, QStringLiteral("update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu"));
        u2.setParam(QStringLiteral("sifre"), TDataListeModul::sifreOzeti(yeni));
        u2.setParam(QStringLiteral("kodu"), u.KullaniciKodu);
        u2.exec();
    }
    d.uyari(QStringLiteral("Şifreniz başarıyla değiştirildi...."), int(dialogs::UyariTip::Olumlu));
    // Reached only when the update did not throw, so a forced change stays forced after any
    // failure. The field in the result below carries no meaning on success.
    Zorunlu = false;
    return {true, EskiSifre};
}

// Asking has a side effect: while the change is still forced, each call shows the warning.
bool SifreDegistir::kapatilabilir()
{
    if (!Zorunlu)
        return true;
    m_ctx.dialogs->uyari(QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."), int(dialogs::UyariTip::Dikkat));
    return false;
}

} // namespace bx::signin
