/*
 * Shared fixture for the mixer window tests. setUp lays out a temporary program folder with a
 * scrambled shipped base, a user base and a portion list. It builds the store, vendor, session and
 * Products tab in that order, loads the bases, shows the tab and opens the mixer through its
 * button. Helpers reach mixer widgets by object name and drive them by typing and clicking, so
 * tests go through the same signals a user triggers. tearDown closes any open edit popup, fails on
 * unexpected prompts and destroys the tab before its session.
 */
#pragma once

#include "core/TextFile.h"
#include "core/UserStore.h"
#include "diary/ProductLookup.h"
#include "document/Session.h"
#include "online/VendorService.h"
#include "products/MixerTable.h"
#include "products/MixerWindow.h"
#include "products/ProductsTab.h"
#include "products/Unscramble.h"
#include "support/FileBytes.h"
#include "support/PdfPages.h"
#include "support/ScriptedPrompts.h"
#include "support/Typing.h"
#include "support/Widgets.h"
#include "widgets/EditPopup.h"
#include "widgets/GridColours.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

// Ends in a slash so file names can be appended directly.
inline const QString kFixtures = QStringLiteral(ZUMO_FIXTURES) + u'/';

// Rows of the shipped base: semicolon-separated fields with decimal commas, some with an empty
// last field.
inline const QStringList kShipped = { "Свекла;1,5;0,1;9,1;42;64", "Капуста белокочанная;1,8;0,1;4,7;28;15",
    "Картофель;2;0,4;16,3;77;65", "Морковь;1,3;0,1;6,9;32;35", "Лук репчатый;1,4;0;10,4;47;15",
    "Говядина;18,9;12,2;0;187;", "Рис;5;1;20;105;70", "Курица;20;5;0;130;", "Молоко 3,2%;2,9;3,2;4,7;59;30" };
inline const QStringList kUser = { "Сыр;24;30;0;370;", "Салат;1;1;1;1;" };

// The Products tab over a small product base and portions, with the mixer
// opened from its button; the helpers type and click as a person would.
class MixerTestBase : public QObject
{
protected:
    void setUp()
    {
        m_tmp = std::make_unique<QTemporaryDir>();
        const QString program = m_tmp->filePath("program") + u'/';
        // The user root sits inside the program folder; both get a data subfolder.
        m_root = m_tmp->filePath("program/nk") + u'/';
        QDir().mkpath(program + "data");
        QDir().mkpath(m_root + "data");
        // The shipped base is written scrambled, while the user base and portions are plain lines.
        QVERIFY(TextFile::writeBytes(program + "data/base.csv", Scramble(kShipped).bytes));
        QVERIFY(TextFile::writeLines(m_root + "userbase.csv", kUser));
        QVERIFY(TextFile::writeLines(m_root + "meri.csv", { "Тарелка;250", "Ложка;33,3" }));
        m_store = std::make_unique<UserStore>(m_tmp->filePath("store.ini"));
        m_prompts = ScriptedPrompts();
        m_vendor = std::make_unique<VendorService>(*m_store);
        m_session = std::make_unique<Session>(program, m_root, *m_store, m_prompts);
        // The vendor is attached after the session is built, since the session is constructed
        // without it.
        m_session->setVendor(m_vendor.get());
        m_tab = std::make_unique<ProductsTab>(*m_session);
        m_session->bases().loadProductBase();
        m_session->bases().loadmeri();
        m_tab->resize(1000, 700);
        m_tab->show();
        // The tab must be on screen before the mixer button is clicked.
        QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
        openMixer();
    }
    void tearDown()
    {
        EditPopup::closeOpen();
        // Any prompt the script did not expect fails the test; the message lists them all.
        QVERIFY2(m_prompts.unexpected.isEmpty(), qPrintable(m_prompts.unexpected.join(" | ")));
        // The tab is destroyed before the session it was built over.
        m_tab.reset();
        m_session.reset();
    }

    template <typename T> T* child(const QString& name) const { return namedChild<T>(mixer(), name); }
    QLineEdit* field(const QString& name) const { return child<QLineEdit>(name); }
    QComboBox* box(const QString& name) const { return child<QComboBox>(name); }
    QPushButton* button(const QString& name) const { return child<QPushButton>(name); }
    // The mixer is looked up under the tab by object name, so each helper fails if it is not open.
    MixerWindow* mixer() const { return namedChild<MixerWindow>(m_tab.get(), "mixerWindow"); }
    ProductBase& products() const { return m_session->bases().Products; }
    QString recipe(const QString& name) const { return m_root + "recipes/" + name + ".txt"; }
    // Order: proteins, fats, carbohydrates, kcal, as shown per 100 g.
    QStringList per100g() const
    {
        return { field("per100Proteins")->text(), field("per100Fats")->text(), field("per100Carbs")->text(),
            field("per100Kcal")->text() };
    }
    // Order: grams, proteins, fats, carbohydrates, kcal, bread units of one portion.
    QStringList portion() const
    {
        QStringList values;
        for (const char* name : { "portionGrams", "portionProteins", "portionFats", "portionCarbs",
                 "portionKcal", "portionBreadUnits" })
            values.append(field(name)->text());
        return values;
    }
    void openMixer() const
    {
        namedChild<QToolButton>(m_tab.get(), "mixerButton")->click();
        QVERIFY(QTest::qWaitForWindowExposed(mixer()));
    }
    // Clears the combo box's editor and types the text key by key, so edit signals fire as for a
    // user.
    void retypeEdit(QComboBox* combo, const QString& text) const
    {
        combo->lineEdit()->clear();
        typeText(combo->lineEdit(), text);
    }
    // Types the name and grams, then presses the add button. The grams go into the combo box's
    // editor, not its list.
    void addIngredient(const QString& name, const QString& grams) const
    {
        auto* ingredient = field("ingredientField");
        ingredient->clear();
        typeText(ingredient, name);
        retypeEdit(box("ingredientGrams"), grams);
        button("addIngredientButton")->click();
    }
    // Six ingredients adding up to 300+400+300+150+100+500 = 1750 g raw.
    void composeBorscht() const
    {
        addIngredient("Свекла", "300");
        addIngredient("Капуста белокочанная", "400");
        addIngredient("Картофель", "300");
        addIngredient("Морковь", "150");
        addIngredient("Лук репчатый", "100");
        addIngredient("Говядина", "500");
    }
    void clickCell(int row, int column, Qt::MouseButton mouseButton = Qt::LeftButton) const
    {
        auto* view = child<QTableView>("mixerTable");
        // row counts from 1 and is shifted to the model's 0-based row; the click lands at the
        // centre of the cell's visible rectangle.
        const QRect cell = view->visualRect(view->model()->index(row - 1, column));
        QTest::mouseClick(view->viewport(), mouseButton, {}, cell.center());
    }
    void doubleClickCell(int row, int column) const
    {
        auto* view = child<QTableView>("mixerTable");
        const QPoint centre = view->visualRect(view->model()->index(row - 1, column)).center();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    }

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_root;
    std::unique_ptr<UserStore> m_store;
    ScriptedPrompts m_prompts;
    std::unique_ptr<VendorService> m_vendor;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<ProductsTab> m_tab;
};
