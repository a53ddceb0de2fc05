#pragma once
// The record screen base: a body for the screen's fields over the buttons
// "Kayıt Ekle", "Kaydet", "Kayıt Sil" and "Vazgeç", which follow the state of
// the record source. Enter moves the focus to the next control. Create it with
// new: closing the screen deletes it.
#include "dialogs/recordsource.h"

#include <QDialog>

class QPushButton;

namespace bx::ui {

class TBaseForm : public QDialog {
    Q_OBJECT
public:
    explicit TBaseForm(QWidget *parent = nullptr);

    // The record the buttons act on (not owned); null disables them all.
    void setRecord(dialogs::RecordSource *record);
    dialogs::RecordSource *record() const { return m_record; }
    // Where the screen puts its own fields and lists.
    QWidget *body() const { return m_body; }

    QPushButton *btnEkle() const { return m_btnEkle; }
    QPushButton *btnKaydet() const { return m_btnKaydet; }
    QPushButton *btnSil() const { return m_btnSil; }
    QPushButton *btnVazgec() const { return m_btnVazgec; }

    // Sets the buttons again from the record's state.
    void updateButtons();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // Errors of the record's operations; the default shows "Hata : " and the text.
    virtual void recordError(const QString &message);

private:
    dialogs::RecordSource *m_record = nullptr;
    QWidget *m_body;
    QPushButton *m_btnEkle;
    QPushButton *m_btnKaydet;
    QPushButton *m_btnSil;
    QPushButton *m_btnVazgec;
    template <class F> void run(F f);
};

} // namespace bx::ui
