#pragma once
// What the account tests share: a fresh demo database, the scripted dialogs,
// a preview that keeps the reports it is given, users of each kind, and
// helpers that add customers and account movements with known values.
#include "db/connection.h"
#include "db/query.h"
#include "report/report.h"
#include "signin/programuser.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/testdb.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace bx::test {

// The first demo customer: a year of invoices, payments and documents of every kind.
inline const QString kDemoCari = QStringLiteral("120.01.0001");

class KayitOnizleme : public report::Previewer {
public:
    QList<report::Report> raporlar;
    void preview(const report::Report &r) override { raporlar << r; }
};

// The report as PDF read back by pdftotext, one text per page; the PDF is
// also kept under the test artifacts when `ad` is given.
inline QStringList pdfSayfalari(const report::Report &r, const QString &ad = {})
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rapor.pdf"));
    QString err;
    if (!r.writePdf(file, &err)) {
        qWarning() << "PDF yazılamadı:" << err;
        return {};
    }
    if (const QString a = qEnvironmentVariable("BEXORA_ARTIFACTS"); !a.isEmpty() && !ad.isEmpty()) {
        QDir().mkpath(a + QStringLiteral("/accounts"));
        QFile::remove(a + QStringLiteral("/accounts/") + ad + QStringLiteral(".pdf"));
        QFile::copy(file, a + QStringLiteral("/accounts/") + ad + QStringLiteral(".pdf"));
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(20000)) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

inline QString gunMetni(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

struct HesapOrtami {
    TestDatabase db;
    std::unique_ptr<db::Connection> c = db.connect();
    ScriptedDialogs dialogs;
    KayitOnizleme onizleme;
    signin::TProgramUser user;

    HesapOrtami() { musteri(kDemoCari); }

    // Signed in as the customer with this code, terminal 1.
    void musteri(const QString &kod)
    {
        user = signin::TProgramUser();
        user.KullaniciTipi = 0;
        user.KullaniciKodu = kod;
        user.CariKodu = kod;
        user.Plasiyermi = QStringLiteral("H");
        user.TerninalNo = 1;
        db::Query q(*c, QStringLiteral("SELECT CARI_ISIM, ADRES1, IL, ILCE, TEL1, PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD=:K"));
        q.setParam(QStringLiteral("K"), kod);
        q.open();
        user.Cariisim = q.str(QStringLiteral("CARI_ISIM"));
        user.CariAdres = q.str(QStringLiteral("ADRES1"));
        user.CariIl = q.str(QStringLiteral("IL"));
        user.CariIlce = q.str(QStringLiteral("ILCE"));
        user.CariTel = q.str(QStringLiteral("TEL1"));
    }
    // Signed in as a representative working for a customer.
    void plasiyer(const QString &kod, const QString &cariPlasiyerKodu, const QString &cari = kDemoCari)
    {
        musteri(cari);
        user.KullaniciTipi = 1;
        user.KullaniciKodu = kod;
        user.PlasiyerKodu = kod;
        user.CariPlasiyerKodu = cariPlasiyerKodu;
        user.Plasiyermi = QStringLiteral("E");
    }

    void exec(const QString &sql, const QVariantList &values = {})
    {
        db::Query q(*c, sql);
        for (int i = 0; i < values.size(); ++i) q.setParam(QStringLiteral("P%1").arg(i + 1), values[i]);
        q.exec();
    }
    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        db::Query q(*c, sql);
        for (int i = 0; i < values.size(); ++i) q.setParam(QStringLiteral("P%1").arg(i + 1), values[i]);
        q.open();
        return q.isEmpty() ? QVariant() : q.value(0);
    }

    // A customer of its own, without movements.
    void yeniCari(const QString &kod, const QString &plasiyer = QStringLiteral("P01"), const QString &kosul = QStringLiteral("K02"))
    {
        exec(QStringLiteral("INSERT INTO TB_CARISABIT(CARI_KOD, CARI_ISIM, ADRES1, IL, ILCE, TEL1, KOSUL_KODU, PLASIYER_KODU, BOLGE_ACIKLAMA,"
                            " VADE_GUNU, sifre1) VALUES(:P1, :P2, 'Sanayi Cad. No:1', 'İZMİR', 'BORNOVA', '0 (232) 000 00 00', :P3, :P4,"
                            " 'EGE BÖLGESİ', 60, :P5)"),
             {kod, QStringLiteral("%1 DENEME OTOMOTİV").arg(kod), kosul, plasiyer,
              QStringLiteral("81DC9BDB52D04DC20036DBD8313ED055")});   // "1234"
    }
    // A movement; kind "B" invoice, "D" payment.
    void hareket(const QString &cari, const QDate &tarih, const QString &belge, double borc, double alacak,
                 const QString &tur = QStringLiteral("B"), const QDate &vade = QDate())
    {
        exec(QStringLiteral("INSERT INTO tblcahar(CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, HAREKET_TURU, BORC, ALACAK)"
                            " VALUES(:P1, :P2, :P3, :P4, :P5, :P6, :P7, :P8)"),
             {cari, gunMetni(tarih), vade.isValid() ? QVariant(gunMetni(vade)) : QVariant(), belge,
              borc > 0 ? QStringLiteral("Satış Faturası") : QStringLiteral("Tahsilat"), tur, borc, alacak});
    }
};

} // namespace bx::test
