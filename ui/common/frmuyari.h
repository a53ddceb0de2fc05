#pragma once
// Warning dialog (kind 0 positive, 1 attention, 2 warning) and the yes/no
// confirmation. Both are created, shown modally and destroyed per call, stay
// on top and open centred on the desktop.
#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace bx::ui {

class TfrmUyari : public QDialog {
    Q_OBJECT
public:
    TfrmUyari(const QString &message, int kind, QWidget *parent = nullptr);
    int kind() const { return m_kind; }
    QString message() const { return m_message; }
    QPushButton *btnTamam() const { return m_btnTamam; }
    QToolButton *btnKopyala() const { return m_btnKopyala; }
    QLabel *lblIcon() const { return m_icon; }

    static void showMessage(const QString &message, int kind, QWidget *parent = nullptr);

private:
    QString m_message;
    int m_kind;
    QLabel *m_icon;
    QPushButton *m_btnTamam;
    QToolButton *m_btnKopyala;
};

class TfrmSorgu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSorgu(const QString &question, QWidget *parent = nullptr);
    QPushButton *btnEvet() const { return m_btnEvet; }
    QPushButton *btnHayir() const { return m_btnHayir; }

    // True only when "Evet" was pressed.
    static bool ask(const QString &question, QWidget *parent = nullptr);

private:
    QPushButton *m_btnEvet;
    QPushButton *m_btnHayir;
};

// Moves a top-level window to the centre of its screen.
void centreOnScreen(QWidget *w);

} // namespace bx::ui
