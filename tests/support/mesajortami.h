/*
 * Bundles what a messaging test needs: its own database, a connection to it, scripted dialogs,
 * settings and a current user. The constructor empties the tables and signs in the customer; a
 * test may then call plasiyer to switch, and fills the tables through mesaj and banner, which
 * return the new row's key. Both go through calistir for writing and deger for reading a single
 * value, all on the same connection.
 */
#pragma once
// A fresh copy of the demo database with the messaging tables emptied, so that
// each test lays out exactly the messages, banners and texts it talks about,
// and a signed-in customer or representative to watch them.
#include "db/query.h"
#include "settings/companysettings.h"
#include "settings/properties.h"
#include "signin/programuser.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QBuffer>
#include <QImage>
#include <QVariantList>
#include <memory>

namespace bx::test {

struct MesajOrtami {
    // Must stay the first member: the connection and props are built from it, and since members
    // are destroyed in reverse order, the connection closes before the database object goes.
    TestDatabase tdb;
    std::unique_ptr<db::Connection> c = tdb.connect();
    ScriptedDialogs dlg;
    settings::TProperties props{tdb.dir()};
    settings::TAyar ayar;
    signin::TProgramUser user;

    static constexpr const char *kCari = "120.01.0001";
    static constexpr const char *kPlasiyer = "P01";

    // With bosalt false the demo rows stay. The customer is signed in either way.
    explicit MesajOrtami(bool bosalt = true)
    {
        if (bosalt)
            for (const char *t : {"TB_MESAJ", "tb_reklamdetay", "TB_BANNER", "TB_YURUYENYAZI", "TB_PLSBILDIRIM"})
                calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        musteri();
    }

    void musteri()
    {
        // Starting from a blank user means that switching back from plasiyer leaves no
        // PlasiyerKodu behind.
        user = signin::TProgramUser();
        user.KullaniciTipi = 0;
        user.KullaniciKodu = QString::fromLatin1(kCari);
        user.CariKodu = QString::fromLatin1(kCari);
        user.Plasiyermi = QStringLiteral("H");
        user.TerninalNo = 1;
        // The code is written out here again, so it must change together with kCari. With no
        // matching row the name is empty.
        user.Cariisim = deger(QStringLiteral("SELECT CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD = '120.01.0001'")).toString();
        user.IadeYetki = QStringLiteral("BAYI");
    }
    // A representative working for the second demo customer.
    void plasiyer()
    {
        // Has to come first, because it replaces the whole user and would wipe the fields set
        // below.
        musteri();
        user.KullaniciTipi = 1;
        user.KullaniciKodu = QString::fromLatin1(kPlasiyer);
        user.PlasiyerKodu = QString::fromLatin1(kPlasiyer);
        user.Plasiyermi = QStringLiteral("E");
        user.CariKodu = QStringLiteral("120.01.0002");
        user.IadeYetki = QStringLiteral("PLASIYER");
    }

    void calistir(const QString &sql, const QVariantList &degerler = {})
    {
        db::Query q(*c, sql);
        // Values are bound by position to names counted from 1, so the first goes to :P1 and the
        // second to :P2.
        for (int i = 0; i < degerler.size(); ++i)
            q.setParam(QStringLiteral("P%1").arg(i + 1), degerler[i]);
        q.exec();
    }
    QVariant deger(const QString &sql, const QVariantList &degerler = {})
    {
        db::Query q(*c, sql);
        for (int i = 0; i < degerler.size(); ++i)
            q.setParam(QStringLiteral("P%1").arg(i + 1), degerler[i]);
        q.open();
        // Gives the first column of the first row. Without a row the QVariant is invalid, which
        // toInt turns into 0 and toString into an empty string.
        return q.isEmpty() ? QVariant() : q.value(0);
    }

    // A message: kind, text, place ("A", "P", ""), audience ("C", "P", "").
    int mesaj(const QString &tip, const QString &metin, const QString &yer, const QString &hedef = QString(),
              const QByteArray &resim = QByteArray())
    {
        // A null picture is passed as a null value rather than as empty bytes, while a null
        // audience becomes an empty string.
        calistir(QStringLiteral("INSERT INTO TB_MESAJ(TIP, ACIKLAMA, RESIM, YERI, HEDEF, KOD, AKTIF) "
                                "VALUES(:P1, :P2, :P3, :P4, :P5, '', 1)"),
                 {tip, metin, resim.isNull() ? QVariant() : QVariant(resim), yer, hedef.isNull() ? QStringLiteral("") : hedef});
        // The highest key is the new row's as long as keys grow and nothing else inserts in
        // between.
        return deger(QStringLiteral("SELECT MAX(INCKEYNO) FROM TB_MESAJ")).toInt();
    }

    // A banner picture whose colour tells it apart.
    static QByteArray resim(int n, const char *bicim = "JPG", QSize boy = QSize(172, 75))
    {
        QImage img(boy, QImage::Format_RGB32);
        // The hue moves 47 degrees per number and wraps at 360: 0 gives 0, 1 gives 47, 8 gives 16.
        // It first repeats at n = 360. JPG is lossy, so compare colours with some tolerance.
        img.fill(QColor::fromHsv((n * 47) % 360, 200, 220));
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, bicim);
        return b;
    }
    int banner(const QString &yer, const QString &islink, const QString &arama = QString(), const QString &marka = QString(),
               const QString &link = QString())
    {
        // The count before the insert numbers the colour, so the first banner in an emptied table
        // gets n = 0 and the next n = 1.
        const int n = deger(QStringLiteral("SELECT COUNT(*) FROM TB_BANNER")).toInt();
        // ISLINK is bound last as :P6, although islink is the second argument.
        calistir(QStringLiteral("INSERT INTO TB_BANNER(YER, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, AKTIF) "
                                "VALUES(:P1, :P2, :P3, :P4, :P5, :P6, 1)"),
                 {yer, resim(n), arama, marka, link, islink});
        return deger(QStringLiteral("SELECT MAX(INCKEYNO) FROM TB_BANNER")).toInt();
    }
};

} // namespace bx::test
