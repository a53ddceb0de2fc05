#include "messaging/bildirim.h"

#include "db/query.h"
#include "dialogs/dialogs.h"
#include "settings/properties.h"
#include "signin/programuser.h"
#include "messaging/zamanlayici.h"

#include <QScopeGuard>

namespace bx::messaging {

const QString TSunucuMesajlari::kGetMessage = QStringLiteral("EXEC ap_GetMessage :PLAKODU,:CARIKOD,:TERMINALNO,:YERI");
const QString TSunucuMesajlari::kGetMessage2 = QStringLiteral("EXEC ap_GetMessage2 :PLAKODU,:CARIKOD,:TERMINALNO");

TBildirim::TBildirim(db::Connection &db, const Izleyici &izleyici, const MesajBilgisi &mesaj, const QString &firma,
                     const QString &mesajBaslik)
    : m_db(db), m_izleyici(izleyici), m_mesaj(mesaj), m_firma(firma), m_mesajBaslik(mesajBaslik)
{
    if (resimGoster() && !m_resim.loadFromData(m_mesaj.resim, "PNG"))
        m_resim = QImage();
}

QSize TBildirim::boyut() const
{
    if (!resimGoster())
        return kVarsayilanBoyut;
    if (m_resim.isNull() || m_resim.width() <= 0 || m_resim.height() <= 0)
        return kResimsizBoyut;
    return m_resim.size();
}

void TBildirim::kapat()
{
    if (m_kapandi)
        return;
    m_kapandi = true;
    if (m_mesaj.yer != QLatin1String("P"))
        return;
    if (m_mesaj.islem == QLatin1String("INSERT")) {
        db::Query q(m_db);
        q.addLine(QStringLiteral("insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id)"));
        q.addLine(QStringLiteral("values(:reklam_id,:terminal_no,:musteri_id)"));
        q.setParam(QStringLiteral("reklam_id"), m_mesaj.id);
        q.setParam(QStringLiteral("terminal_no"), m_izleyici.terminal);
        q.setParam(QStringLiteral("musteri_id"), metinParam(m_izleyici.musteriId()));
        q.exec();
    } else {
        db::Query q(m_db, QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = GETDATE() WHERE REKLAM_ID=:REKLAM_ID "
                                         "AND TERMINAL_NO=:TERMINAL_NO AND MUSTERI_ID=:MUSTERI_ID"));
        q.setParam(QStringLiteral("REKLAM_ID"), m_mesaj.id);
        q.setParam(QStringLiteral("TERMINAL_NO"), m_izleyici.terminal);
        q.setParam(QStringLiteral("MUSTERI_ID"), metinParam(m_izleyici.musteriId()));
        q.exec();
    }
}

TSunucuMesajlari::TSunucuMesajlari(db::Connection &db, const TProgramUser &user, const TProperties &ayarlar,
                                   Dialogs &dialogs, IBildirimView &view)
    : m_db(db), m_user(user), m_ayarlar(ayarlar), m_dialogs(dialogs), m_view(view)
{
}

bool TSunucuMesajlari::getir(bool ikinci, const QString &yer, const QString &islem)
{
    const Izleyici iz = izleyici(m_user);
    db::Query q(m_db, ikinci ? kGetMessage2 : kGetMessage);
    q.setParam(QStringLiteral("PLAKODU"), metinParam(iz.plaKodu));
    q.setParam(QStringLiteral("CARIKOD"), metinParam(iz.cariKod));
    q.setParam(QStringLiteral("TERMINALNO"), iz.terminal);
    if (!ikinci)
        q.setParam(QStringLiteral("YERI"), yer);
    q.open();
    if (q.isEmpty())
        return false;
    MesajBilgisi m;
    m.tip = q.str(QStringLiteral("TIP"));
    m.metin = q.str(QStringLiteral("ACIKLAMA"));
    m.id = int(q.toInt(QStringLiteral("INCKEYNO")));
    if (m.tip == QLatin1String("R"))
        m.resim = q.bytes(QStringLiteral("RESIM"));
    m.yer = yer;
    m.islem = islem;
    q.close();

    TBildirim b(m_db, iz, m, m_ayarlar.Company, m_ayarlar.MesajBaslik);
    m_acik = true;
    auto acikDegil = qScopeGuard([this] { m_acik = false; });
    m_view.bildirimGoster(b);
    // The window acknowledges as it closes; a view that returned without
    // closing it has still shown it.
    b.kapat();
    return true;
}

void TSunucuMesajlari::acilisMesaji()
{
    if (m_acik)
        return;
    try {
        getir(false, QStringLiteral("A"), QStringLiteral("INSERT"));
    } catch (const std::exception &e) {
        m_dialogs.uyari(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), int(UyariTip::Dikkat));
    }
}

void TSunucuMesajlari::tmrReklamTimer(QTimer *t)
{
    ZamanlayiciDuraklat dur(t);
    if (m_acik)
        return;
    try {
        getir(false, QStringLiteral("P"), QStringLiteral("INSERT"));
    } catch (...) {
        // The next round tries again.
    }
}

void TSunucuMesajlari::tmrReklam2Timer(QTimer *t)
{
    ZamanlayiciDuraklat dur(t);
    if (m_acik)
        return;
    try {
        getir(true, QStringLiteral("P"), QStringLiteral("UPDATE"));
    } catch (...) {
        // The next round tries again.
    }
}

} // namespace bx::messaging
