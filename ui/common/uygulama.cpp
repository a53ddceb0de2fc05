/*
 * Wraps event delivery so that an exception leaving a handler is reported and the event loop
 * continues. notify() records the receiver's class, delivers the event and passes what it catches
 * to yakala(), which calls the installed handler or, without one, writes to the log. olayKaynagi()
 * reads the same record while the event runs.
 */
#include "ui/common/uygulama.h"

#include "util/error.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace bx::ui {

namespace {
QString sinifAdi(const QMetaObject *mo)
{
    return mo ? QString::fromLatin1(mo->className()).section(QStringLiteral("::"), -1) : QString();
}
} // namespace

Uygulama::Uygulama(int &argc, char **argv) : QApplication(argc, argv)
{
    turkceQtMetinleriniYukle(*this);
}

Uygulama::~Uygulama() = default;

Uygulama *Uygulama::instance()
{
    return qobject_cast<Uygulama *>(QCoreApplication::instance());
}

QString Uygulama::olayKaynagi()
{
    const Uygulama *u = instance();
    return u ? sinifAdi(u->m_kaynak) : QString();
}

bool Uygulama::notify(QObject *alici, QEvent *olay)
{
    // The class is taken now: the object may be gone when its error comes back.
    const QMetaObject *onceki = m_kaynak;
    const QMetaObject *kaynak = alici ? alici->metaObject() : nullptr;
    m_kaynak = kaynak;
    // Events nest, for instance when a handler opens a modal dialog, so the outer receiver is put
    // back on return. The guard sits outside the try block: m_kaynak still names this receiver
    // while yakala() runs.
    struct Geri {
        const QMetaObject *&yer;
        const QMetaObject *deger;
        ~Geri() { yer = deger; }
    } geri{m_kaynak, onceki};
    try {
        return QApplication::notify(alici, olay);
    } catch (const std::exception &e) {
        yakala(e, kaynak);
    } catch (...) {
        yakala(util::Error(QStringLiteral("Bilinmeyen bir hata oluştu.")), kaynak);
    }
    return false;
}

void Uygulama::yakala(const std::exception &e, const QMetaObject *kaynak)
{
    try {
        if (m_yakalayici)
            m_yakalayici(e, sinifAdi(kaynak));
        else
            qWarning("%s", e.what());
    } catch (const std::exception &ic) {
        // The capture itself failed (its log, its window): the program still goes on.
        qWarning("%s / %s", e.what(), ic.what());
    } catch (...) {
        qWarning("%s", e.what());
    }
}

bool turkceQtMetinleriniYukle(QCoreApplication &app)
{
    // The application owns the translator once it is loaded; a failed one is deleted at once.
    auto *ceviri = new QTranslator(&app);
    if (!ceviri->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete ceviri;
        return false;
    }
    QCoreApplication::installTranslator(ceviri);
    return true;
}

} // namespace bx::ui
