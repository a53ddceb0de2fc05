#pragma once
// The program's application object: the last road of an error. Whatever an
// event handler, a slot or a timer lets escape is caught here and handed to
// the error capture, and the program goes on with its next event; it never
// ends by accident. It also loads Qt's own Turkish texts.
#include <QApplication>
#include <exception>
#include <functional>

namespace bx::ui {

class Uygulama : public QApplication {
    Q_OBJECT
public:
    Uygulama(int &argc, char **argv);
    ~Uygulama() override;

    // The running application object, or null when the program runs on a plain QApplication.
    static Uygulama *instance();

    // Where escaped errors go: the error (and the class of the object whose
    // event raised it). Unset: the error is written to the debug log.
    using Yakalayici = std::function<void(const std::exception &, const QString &kaynak)>;
    void setYakalayici(Yakalayici y) { m_yakalayici = std::move(y); }

    // The class of the object whose event is being handled now, without its
    // namespace; empty outside an event.
    static QString olayKaynagi();

    bool notify(QObject *alici, QEvent *olay) override;

private:
    Yakalayici m_yakalayici;
    const QMetaObject *m_kaynak = nullptr;
    void yakala(const std::exception &e, const QMetaObject *kaynak);
};

// Qt's own texts (the edit menu of a text box, the standard buttons) in Turkish.
// False when the translation files are not installed.
bool turkceQtMetinleriniYukle(QCoreApplication &app);

} // namespace bx::ui
