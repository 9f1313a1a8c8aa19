#pragma once

#include "diary/DiaryEntries.h"

#include <QWidget>

class ElidedLine;
class LookupField;
class OnlineSearchPage;
class PortionPicker;
class ProductLookupModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Session;
class TimeField;

// The diary's input row: the time, the product looked up by part of its name,
// the quantity in grams or portions, the values for it and "Съесть", which
// adds the entry to the top of the diary grid.
class EntryLine : public QWidget
{
    Q_OBJECT
public:
    // The lookup's result panel covers the upper part of panelHost.
    EntryLine(Session& session, QWidget* panelHost, QWidget* parent);

    // An empty product field with the focus.
    void clearProduct();
    void hideLookup();
    // A day was loaded: the quantity starts again from 100 g.
    void resetGrams();
    void applySettings();
    // A profile was left: the product field and every value field are empty.
    void empty();
    // The line under the entry line that tells where the chosen product's values come from.
    QWidget* sourceLine() const;

signals:
    // "Съесть" added an entry to the diary grid.
    void eaten();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addOnlinePage();
    void search(const QString& text);
    void chooseProduct(const QStringList& cells);
    void gramsChanged();
    void eat();
    void reset();
    void toggleEntryTime();
    void retranslate();
    void showSource(const QStringList& cells);

    Session& m_session;
    CurrentProduct m_product;

    TimeField* m_time;
    ProductLookupModel* m_results;
    LookupField* m_productField;
    OnlineSearchPage* m_onlinePage;
    QComboBox* m_grams;
    QPushButton* m_eat;
    PortionPicker* m_portions;
    QLineEdit* m_proteins;
    QLineEdit* m_fats;
    QLineEdit* m_carbs;
    QLineEdit* m_kcal;
    QLineEdit* m_breadUnits;
    QLabel* m_breadUnitsCaption;
    QVector<QLabel*> m_captions;
    QToolButton* m_clear;
    ElidedLine* m_source;
    // The chosen product's name and values, empty while none is chosen.
    QStringList m_sourceCells;
};
