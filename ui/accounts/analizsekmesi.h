#pragma once
// One analysis tab: its inputs (a date range, a month range, a representative),
// its "Getir" or "Yenile" button and its list.
#include "ui/accounts/listepaneli.h"

#include <QDate>

class QComboBox;
class QDateEdit;

namespace bx::ui {

class AnalizSekmesi : public ListePaneli {
    Q_OBJECT
public:
    enum class Girdi {
        Yok,
        TarihAraligi,
        AyAraligi
    };
    AnalizSekmesi(dialogs::ListDef liste, dialogs::Dialogs &dialogs, Girdi girdi, const QString &dugmeBasligi = QStringLiteral("Getir"),
                  bool plasiyerSecimi = false, bool exportVar = true, QWidget *parent = nullptr);

    QDate baslangic() const;
    QDate bitis() const;
    int basAy() const;
    int bitAy() const;
    QString plasiyer() const;
    void setPlasiyerler(const QStringList &kodlar);
    void setTarihler(const QDate &bas, const QDate &bit);

    // What the button runs; its rows fill the list (null leaves the list as it was).
    void setCalistir(std::function<db::RowSetPtr()> f) { m_calistir = std::move(f); }
    void calistir();

    QPushButton *btnCalistir = nullptr;
    QDateEdit *edtBaslangic = nullptr;
    QDateEdit *edtBitis = nullptr;
    QComboBox *cmbBasAy = nullptr;
    QComboBox *cmbBitAy = nullptr;
    QComboBox *cmbPlasiyer = nullptr;

signals:
    // New rows are shown, the first one focused.
    void yuklendi();

private:
    std::function<db::RowSetPtr()> m_calistir;
};

} // namespace bx::ui
