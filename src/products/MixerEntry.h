#pragma once

#include "diary/DiaryEntries.h"

#include <QWidget>

class LookupField;
class PortionPicker;
class ProductLookupModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Session;

// The mixer's ingredient entry: a product looked up by part of its name (the
// diary's lookup), the grams typed or taken from a portion, the values for
// them and "Добавить", which hands the ingredient row to the mixer.
class MixerEntry : public QWidget
{
    Q_OBJECT
public:
    // The drop-down list of the lookup opens inside panelHost.
    MixerEntry(Session& session, QWidget* panelHost, QWidget* parent);

    // Puts an ingredient back into the fields: its name, which looks the product up, and its grams.
    void takeBack(const QString& name, const QString& grams);
    // Empty fields, nothing chosen.
    void reset();

signals:
    // The cells of a new ingredient row: name, grams, the four values and the GI.
    void ingredientAdded(const QStringList& cells);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search(const QString& text);
    void choose(const QStringList& cells);
    void forgetProduct();
    void gramsChanged();
    void add();
    void retranslate();

    Session& m_session;
    // The product whose name the field holds; none while the name is not a product's.
    bool m_chosen = false;
    CurrentProduct m_product;

    ProductLookupModel* m_results;
    LookupField* m_nameField;
    QToolButton* m_clear;
    QComboBox* m_grams;
    PortionPicker* m_portions;
    QLineEdit* m_proteins;
    QLineEdit* m_fats;
    QLineEdit* m_carbs;
    QLineEdit* m_kcal;
    QPushButton* m_add;
    QVector<QLabel*> m_captions;
};
