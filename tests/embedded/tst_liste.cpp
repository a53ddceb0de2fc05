// The list procedures on the demo data: for a table of searches, the rows come
// back in the order and with the values of ap_ListeOnceki, the procedure as it
// was before keys drove it (each row compared as its stock code and a digest
// of every column the program reads). The purchase mark depends on today's
// date and is checked against the movements and the basket instead.
#include "catalogue/arama.h"
#include "db/query.h"
#include "embedded/aramadizini.h"
#include "embedded/procedures.h"
#include "tests/support/testdb.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

using namespace bx;

namespace {

// The columns the program reads, bar the purchase mark.
const char *const kKolonlar[] = {
    "stok_kodu", "stok_adi", "IMG", "STOKNOT", "uretici_kodu", "Marka", "ACIKLAMA", "ACIKLAMA1", "ACIKLAMA2",
    "arac_marka", "muadil", "muadil_kod", "tamamlayici", "KMP_ACIKLAMA", "olcu_br1", "br1_payda", "br2_payda",
    "stok_durum", "stok_durum1", "stok_durum2", "TSTOKDURUM", "GIRISMIK", "CIKISMIK", "stok_bakiye", "stok_bakiye1",
    "stok_bakiye2", "KAMPANYA", "DOV_FIAT", "DOVIZ_ACIKLAMA", "LISTE_FIAT", "STOKPUAN", "STOKPUANDEGER", "ORAN1",
    "ORAN2", "ORAN3", "ORAN4", "ORAN5", "ORAN6", "ORAN7", "netmaliyet", "KDVNETMALIYET", "sizin_fiat", "raf_kodu"};

// A value as the program reads it: numbers by value, whatever their kind.
QString deger(const QVariant &v)
{
    if (db::isNull(v)) return QString();
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 12);
    default: return db::asText(v);
    }
}

// "KOD digest" per row.
QStringList satirlar(db::Query &q)
{
    QStringList out;
    const db::RowSetPtr r = q.rows();
    QVector<int> kolon;
    for (const char *k : kKolonlar) {
        const int i = r->indexOf(QLatin1String(k));
        if (i < 0) throw std::runtime_error(std::string("missing column ") + k);
        kolon << i;
    }
    for (int s = 0; s < r->rowCount(); ++s) {
        QStringList d;
        for (int i : kolon) d << deger(r->at(s, i));
        const QByteArray h = QCryptographicHash::hash(d.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Md5).toHex().left(12);
        out << r->at(s, kolon[0]).toString() + u' ' + QString::fromLatin1(h);
    }
    return out;
}

struct Arama {
    QString ad;
    QVariantMap p;
    QString esdeger; // the search whose reference rows this one must give
};

QList<Arama> aramalar()
{
    const QString cari = QStringLiteral("120.01.0001");
    auto m = [&](std::initializer_list<std::pair<const char *, QVariant>> l) {
        QVariantMap v{{"CARIKOD", cari}};
        for (const auto &[k, d] : l) v.insert(QLatin1String(k), d);
        return v;
    };
    // clang-format off
    return {
        {"dar: parça ve araç", m({{"METIN", "AKS MİLİ OPEL"}}), {}},
        {"dar: iki kelime", m({{"METIN", "FREN BALATA"}}), {}},
        {"geniş: filtre", m({{"METIN", "FİLTRE"}}), {}},
        {"geniş: amortisör", m({{"METIN", "AMORTİSÖR"}}), {}},
        {"iki harf: ön", m({{"METIN", "ÖN"}}), {}},
        {"iki harf ve kelime", m({{"METIN", "ÖN FREN"}}), {}},
        {"tek harf", m({{"METIN", "Z"}}), {}},
        {"stok kodu", m({{"METIN", "DBR000001"}}), {}},
        {"kod öneki", m({{"METIN", "DBR"}}), {}},
        {"orijinal kod ayraçsız", m({{"METIN", "63507033"}}), {}},
        {"orijinal kod boşluklu", m({{"METIN", "63 507 033"}}), {}},
        {"orijinal kod tireli", m({{"METIN", "63-507-033"}}), "orijinal kod ayraçsız"},
        {"üretici kodu noktalı", m({{"METIN", "ER.073.5443"}}), "üretici kodu ayraçsız"},
        {"üretici kodu ayraçsız", m({{"METIN", "ER0735443"}}), {}},
        {"yanlış yazım", m({{"METIN", "BALETA"}}), {}},
        {"yanlış yazım ve kelime", m({{"METIN", "AMORTIZOR ARKA"}}), {}},
        {"bulunmaz", m({{"METIN", "QQQQ"}}), {}},
        {"tedarikçi ve kelime", m({{"METIN", "FREN"}, {"MARKA", "FRENSAN"}}), {}},
        {"stok durumu ve harf", m({{"METIN", "ÖN"}, {"STOKDURUM", "S1"}}), {}},
        {"araç markası", m({{"ARACMARKA", "OPEL"}}), {}},
        {"araç modeli", m({{"ARACMARKA", "OPEL"}, {"ARACMODEL", "ASTRA"}}), {}},
        {"ana grup", m({{"ANAGRUP", "30%"}}), {}},
        {"kampanya", m({{"KMP", true}}), {}},
        {"yeni", m({{"YENI", true}}), {}},
        {"muadil", m({{"MUADIL", "5"}}), {}},
        {"tamamlayıcı", m({{"TAMAMLAYICI", " ('DBR000001','MTR000002','YAG000003')"}}), {}},
        {"plasiyer fiyatsızı da görür", m({{"METIN", "A"}, {"ISPLASIYER", true}}), {}},
        {"başka koşul", QVariantMap{{"CARIKOD", "120.01.0003"}, {"METIN", "FİLTRE"}}, {}},
    };
    // clang-format on
}

void bagla(db::Query &q, const QVariantMap &p)
{
    catalogue::ListeParametre lp;
    lp.CARIKOD = p.value("CARIKOD").toString();
    lp.METIN = p.value("METIN").toString();
    lp.MARKA = p.value("MARKA").toString();
    lp.ANAGRUP = p.value("ANAGRUP").toString();
    lp.ALTGRUP1 = p.value("ALTGRUP1").toString();
    lp.ALTGRUP2 = p.value("ALTGRUP2").toString();
    lp.ARACMARKA = p.value("ARACMARKA").toString();
    lp.ARACMODEL = p.value("ARACMODEL").toString();
    lp.MUADIL = p.value("MUADIL").toString();
    lp.TAMAMLAYICI = p.value("TAMAMLAYICI").toString();
    lp.STOKDURUM = p.value("STOKDURUM").toString();
    lp.KMP = p.value("KMP").toBool();
    lp.YENI = p.value("YENI").toBool();
    lp.ISPLASIYER = p.value("ISPLASIYER").toBool();
    lp.bind(q);
}

} // namespace

class TstListe : public QObject {
    Q_OBJECT
    test::TestDatabase m_tdb;
    std::unique_ptr<db::Connection> m_db = m_tdb.connect();

private slots:
    void initTestCase();
    void ayniSatirlar_data();
    void ayniSatirlar();
    void kisaKelimeler_data();
    void kisaKelimeler();
    void ortakGovde_data();
    void ortakGovde();
    void kodSirasi();
};

// The searching customers have items in their baskets, so that the basket's
// mark is compared on many rows, set and unset; another customer's basket
// holds the rest and must not mark them.
void TstListe::initTestCase()
{
    db::Query(*m_db, QStringLiteral("INSERT INTO tb_sepet(cari_kodu, stok_kodu, miktar)"
                                    " SELECT c.CARI_KOD, s.STOK_KODU, 1 FROM TB_STOKSABIT s"
                                    " JOIN (SELECT '120.01.0001' AS CARI_KOD UNION ALL SELECT '120.01.0003') c"
                                    " WHERE substr(s.STOK_KODU, -1) IN ('3', '7')"
                                    " UNION ALL SELECT '120.01.0002', STOK_KODU, 1 FROM TB_STOKSABIT"))
        .exec();
    QVERIFY(test::sayi(*m_db, QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = :C"), QStringLiteral("120.01.0001")) > 10);
}

void TstListe::ayniSatirlar_data()
{
    QTest::addColumn<QString>("prosedur");
    QTest::addColumn<QVariantMap>("p");
    QTest::addColumn<QVariantMap>("referans");
    QTest::addColumn<bool>("sirali"); // the search texts' rows in code order, or the order lost
    const QList<Arama> liste = aramalar();
    auto ara = [&](const QString &ad) {
        for (const Arama &a : liste)
            if (a.ad == ad) return a.p;
        return QVariantMap();
    };
    for (const bool sirali : {true, false})
        for (const char *proc : {"ap_Liste", "ap_ListeNew"})
            for (const Arama &a : liste)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2%3").arg(QLatin1String(proc), a.ad, sirali ? QString() : QStringLiteral(", sırasız"))))
                    << QString::fromLatin1(proc) << a.p << (a.esdeger.isEmpty() ? a.p : ara(a.esdeger)) << sirali;
}

void TstListe::ayniSatirlar()
{
    QFETCH(QString, prosedur);
    QFETCH(QVariantMap, p);
    QFETCH(QVariantMap, referans);
    QFETCH(bool, sirali);
    db::Query sira(*m_db, QStringLiteral("UPDATE bx_stokara_durum SET SIRALI = :S"));
    sira.setParam(QStringLiteral("S"), sirali ? 1 : 0);
    sira.exec();

    db::Query once(*m_db, QStringLiteral("EXEC ap_ListeOnceki") + catalogue::kListeParametreleri);
    bagla(once, referans);
    once.open();
    const QStringList beklenen = satirlar(once);

    db::Query q(*m_db, QStringLiteral("EXEC ") + prosedur + catalogue::kListeParametreleri);
    bagla(q, p);
    q.open();
    QCOMPARE(satirlar(q), beklenen);
    if (referans != p) QVERIFY(!beklenen.isEmpty()); // a code with separators finds what its digits find

    // The purchase mark: 1 bought this year, 2 last year, 3 in the basket now.
    const db::RowSetPtr r = q.rows();
    const int kod = r->indexOf(QStringLiteral("stok_kodu")), icon = r->indexOf(QStringLiteral("STOKICON"));
    QVERIFY(icon >= 0);
    db::Query alim(*m_db, QStringLiteral(
                              "SELECT MAX(substr(STHAR_TARIH, 1, 4) = strftime('%Y', 'now', 'localtime')) AS BU,"
                              " MAX(CAST(substr(STHAR_TARIH, 1, 4) AS INTEGER) = CAST(strftime('%Y', 'now', 'localtime') AS INTEGER) - 1) AS GECEN,"
                              " (SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = :C AND stok_kodu = :K) AS SEPET"
                              " FROM TBLSTHAR WHERE STHAR_CARIKOD = :C AND STHAR_GCKOD = 'C' AND STOK_KODU = :K"));
    for (int s = 0; s < r->rowCount(); ++s) {
        alim.setParam(QStringLiteral("C"), p.value("CARIKOD"));
        alim.setParam(QStringLiteral("K"), r->at(s, kod));
        alim.open();
        QString isaret;
        if (alim.toInt(QStringLiteral("BU")) == 1) isaret += u'1';
        if (alim.toInt(QStringLiteral("GECEN")) == 1) isaret += u'2';
        if (alim.toInt(QStringLiteral("SEPET")) > 0) isaret += u'3';
        QCOMPARE(db::asText(r->at(s, icon)), isaret);
    }

    // The catalogue view carries each item's first JPEG picture.
    if (prosedur == QLatin1String("ap_ListeNew")) {
        const int img = r->indexOf(QStringLiteral("STOK_IMG"));
        QVERIFY(img >= 0);
        db::Query resim(*m_db, QStringLiteral("SELECT BILGI FROM TBLEVRAK WHERE KOD = :K AND upper(substr(DOSYAADI, -3)) = 'JPG'"
                                              " ORDER BY INCKEYNO LIMIT 1"));
        for (int s = 0; s < r->rowCount(); ++s) {
            resim.setParam(QStringLiteral("K"), r->at(s, kod));
            resim.open();
            QCOMPARE(db::asBytes(r->at(s, img)), resim.isEmpty() ? QByteArray() : resim.bytes(QStringLiteral("BILGI")));
        }
    }
}

// One- and two-letter words alone find what a look through every search text
// finds, in code order; the last two letters of a text (which begin no trigram)
// included: the item added here ends its text with a pair found nowhere else.
void TstListe::kisaKelimeler_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("aranan"); // as folded in the texts
    QTest::newRow("iki harf") << "ön" << "ON";
    QTest::newRow("iki harf, büyük") << "EL" << "EL";
    QTest::newRow("yalnız metnin sonunda") << "qj" << "QJ";
    QTest::newRow("rakam ve harf") << "1A" << "1A";
    QTest::newRow("tek harf") << "z" << "Z";
    QTest::newRow("iki kısa kelime") << "ön 1" << "ON";
    QTest::newRow("bulunmaz") << "qx" << "QX";
}

void TstListe::kisaKelimeler()
{
    QFETCH(QString, metin);
    QFETCH(QString, aranan);
    db::Query ekle(*m_db, QStringLiteral("INSERT OR IGNORE INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, SATIS1) VALUES('ZZZ999', 'DENEME PARCA', 10)"));
    ekle.exec();
    db::Query oem(*m_db, QStringLiteral("INSERT OR IGNORE INTO TB_STOKOEM(STOK_KODU, OEM_NO) VALUES('ZZZ999', 'Q-J')"));
    oem.exec();

    db::Query q(*m_db, QStringLiteral("EXEC ap_Liste") + catalogue::kListeParametreleri);
    bagla(q, QVariantMap{{"CARIKOD", "120.01.0001"}, {"METIN", metin}});
    q.open();
    QStringList gelen;
    for (q.first(); !q.eof(); q.next()) gelen << q.str(QStringLiteral("stok_kodu"));

    QStringList kelimeler = metin.split(u' ');
    db::Query tara(*m_db, QStringLiteral("SELECT t.STOK_KODU FROM bx_stokara_metin t JOIN TB_STOKSABIT s ON s.STOK_KODU = t.STOK_KODU"
                                         " WHERE instr(t.METIN, :A) > 0 AND instr(t.METIN, af_EngChange(:B, '')) > 0 AND s.SATIS1 > 0"
                                         " ORDER BY t.STOK_KODU"));
    tara.setParam(QStringLiteral("A"), aranan);
    tara.setParam(QStringLiteral("B"), kelimeler.value(1, kelimeler.first()));
    tara.open();
    QStringList beklenen;
    for (tara.first(); !tara.eof(); tara.next()) beklenen << tara.str(QStringLiteral("STOK_KODU"));
    QCOMPARE(gelen, beklenen);
    if (aranan == QLatin1String("QJ")) QCOMPARE(gelen, QStringList{QStringLiteral("ZZZ999")});
    if (aranan == QLatin1String("ON")) QVERIFY(gelen.size() > 20);
}

// Shared bodies: defined names are put in, a name left undefined or a body
// from outside the procedures' folder is refused.
void TstListe::ortakGovde_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("parametre"); // -1: refused
    QTest::newRow("tanımlı") << "#define AD ap_Deneme\n#define EK , 2 AS B\nCREATE PROCEDURE $(AD) @A INT AS BEGIN SELECT @A AS A $(EK); END"
                             << 1;
    QTest::newRow("tanımsız") << "#define AD ap_Deneme\nCREATE PROCEDURE $(AD) @A INT AS BEGIN SELECT @A $(EK); END" << -1;
    QTest::newRow("liste gövdesi") << "#define PROSEDUR ap_Deneme\n#define EK_KOLONLAR\n#include liste.sqlinc" << 14;
    QTest::newRow("gövde eksik tanımla") << "#define PROSEDUR ap_Deneme\n#include liste.sqlinc" << -1;
    QTest::newRow("klasör dışı") << "#define X 1\n#include ../schema/001_system.sql" << -1;
    QTest::newRow("bulunmayan gövde") << "#include yok.sqlinc" << -1;
}

void TstListe::ortakGovde()
{
    QFETCH(QString, metin);
    QFETCH(int, parametre);
    if (parametre < 0) {
        QVERIFY_THROWS_EXCEPTION(embedded::ProcedureError, embedded::parseProcedure(metin, QStringLiteral("ap_Deneme")));
    } else {
        QCOMPARE(embedded::parseProcedure(metin, QStringLiteral("ap_Deneme")).size(), parametre);
    }
}

// The list takes the search index's matches in row order while that order is
// code order: an item added with a lower code than the last must clear the
// mark, or it would come last; a full rebuild puts the order back.
void TstListe::kodSirasi()
{
    auto deger = [&](const char *sql) {
        db::Query q(*m_db, QString::fromLatin1(sql));
        q.open();
        return q.isEmpty() ? -1 : q.toInt(q.rows()->columns().first());
    };
    auto yaz = [&](const char *sql) { db::Query(*m_db, QString::fromLatin1(sql)).exec(); };
    auto bul = [&] {
        db::Query q(*m_db, QStringLiteral("EXEC ap_Liste") + catalogue::kListeParametreleri);
        bagla(q, QVariantMap{{"CARIKOD", "120.01.0001"}, {"METIN", "SIRADENEME"}});
        q.open();
        QStringList kodlar;
        for (q.first(); !q.eof(); q.next()) kodlar << q.str(QStringLiteral("stok_kodu"));
        return kodlar;
    };
    const char *bozuk = "SELECT COUNT(*) AS N FROM (SELECT STOK_KODU, LAG(STOK_KODU) OVER (ORDER BY ID) AS ONCEKI FROM bx_stokara_metin)"
                        " WHERE ONCEKI > STOK_KODU";
    const char *sirali = "SELECT SIRALI FROM bx_stokara_durum";
    yaz("UPDATE bx_stokara_durum SET SIRALI = 1");
    QCOMPARE(deger(bozuk), 0);

    yaz("INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, SATIS1) VALUES('ZZZZ999X', 'SIRADENEME PARCA', 10)");
    QCOMPARE(deger(sirali), 1);
    QCOMPARE(bul(), QStringList{"ZZZZ999X"});

    yaz("INSERT INTO TB_STOKSABIT(STOK_KODU, STOK_ADI, SATIS1) VALUES('0000AAA', 'SIRADENEME PARCA', 10)");
    QCOMPARE(deger(sirali), 0);
    QCOMPARE(bul(), (QStringList{"0000AAA", "ZZZZ999X"}));

    embedded::aramaDiziniKur(*m_db);
    QCOMPARE(deger(sirali), 1);
    QCOMPARE(deger(bozuk), 0);
    QCOMPARE(bul(), (QStringList{"0000AAA", "ZZZZ999X"}));

    // A code renamed out of order clears the mark as well.
    yaz("UPDATE TB_STOKSABIT SET STOK_KODU = '0000AAB' WHERE STOK_KODU = 'ZZZZ999X'");
    QCOMPARE(deger(sirali), 0);
    QCOMPARE(bul(), (QStringList{"0000AAA", "0000AAB"}));
}

QTEST_GUILESS_MAIN(TstListe)
#include "tst_liste.moc"
