#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPieSeries>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>

// What a walk reads besides the texts every window has.
enum class Walk {
    Texts = 0,
    // The items of fixed lists and the cells of tables (a list's own drop-down view
    // is read through its items).
    Cells = 1,
    // The calendars' names of months and days, which come from their locale.
    Calendars = 2,
};
inline Walk operator|(Walk a, Walk b)
{
    return Walk(int(a) | int(b));
}
inline bool reads(Walk walk, Walk part)
{
    return int(walk) & int(part);
}

// One text of the interface and where it is shown.
struct InterfaceText
{
    QString where;
    QString text;
};

// Every interface text of a window that has words in it: the title, hints, captions,
// buttons, group titles, placeholders, tab captions, grid headers, menus, actions,
// charts, help pages
// and what the walk asks for besides. The program's name and site are left out.
inline QList<InterfaceText> interfaceTexts(QWidget* window, Walk walk = Walk::Texts)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QList<InterfaceText> texts;
    // A widget without a name of its own is named by its class and its nearest named owner.
    const auto nameOf = [](const QObject* owner) {
        if (!owner->objectName().isEmpty())
            return owner->objectName();
        QString name = QLatin1String(owner->metaObject()->className());
        for (const QObject* up = owner->parent(); up; up = up->parent()) {
            if (!up->objectName().isEmpty())
                return name + QLatin1String(" in ") + up->objectName();
        }
        return name;
    };
    const auto add = [&](const QObject* owner, const QString& what, const QString& text) {
        if (text.contains(letter))
            texts.append({ QStringLiteral("%1 %2").arg(nameOf(owner), what), text });
    };
    const auto insideList = [](const QWidget* widget) {
        for (; widget; widget = widget->parentWidget()) {
            if (qobject_cast<const QComboBox*>(widget))
                return true;
        }
        return false;
    };
    const auto skipped = [walk](const QWidget* widget) {
        if (widget->objectName() == QLatin1String("logoLabel")
            || widget->objectName() == QLatin1String("siteLink"))
            return true;
        for (; widget && !reads(walk, Walk::Calendars); widget = widget->parentWidget()) {
            if (qobject_cast<const QCalendarWidget*>(widget))
                return true;
        }
        return false;
    };
    add(window, QStringLiteral("title"), window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (skipped(widget))
            continue;
        add(widget, QStringLiteral("hint"), widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(widget, QStringLiteral("label"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(widget, QStringLiteral("button"), button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(widget, QStringLiteral("group"), group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            add(widget, QStringLiteral("placeholder"), edit->placeholderText());
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, QStringLiteral("tab"), tabs->tabText(i));
        }
        if (auto* menu = qobject_cast<QMenu*>(widget))
            add(widget, QStringLiteral("menu"), menu->title());
        if (auto* view = qobject_cast<QAbstractItemView*>(widget);
            view && view->model() && !qobject_cast<QHeaderView*>(widget) && !insideList(widget)) {
            const QAbstractItemModel* model = view->model();
            for (int column = 0; column < model->columnCount(); ++column)
                add(widget, QStringLiteral("header"), model->headerData(column, Qt::Horizontal).toString());
            for (int row = 0; reads(walk, Walk::Cells) && row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column)
                    add(widget, QStringLiteral("cell %1,%2").arg(row).arg(column),
                        model->index(row, column).data().toString());
            }
        }
        if (auto* page = qobject_cast<QTextBrowser*>(widget))
            add(widget, QStringLiteral("page"), page->toPlainText());
        if (auto* chart = qobject_cast<QChartView*>(widget)) {
            add(widget, QStringLiteral("chart title"), chart->chart()->title());
            for (const QAbstractSeries* series : chart->chart()->series()) {
                add(widget, QStringLiteral("series"), series->name());
                if (auto* pie = qobject_cast<const QPieSeries*>(series)) {
                    for (const QPieSlice* slice : pie->slices())
                        add(widget, QStringLiteral("slice"), slice->label());
                }
            }
            for (const QAbstractAxis* axis : chart->chart()->axes())
                add(widget, QStringLiteral("axis"), axis->titleText());
        }
        if (auto* list = qobject_cast<QComboBox*>(widget);
            list && reads(walk, Walk::Cells) && !list->isEditable()) {
            for (int i = 0; i < list->count(); ++i)
                add(widget, QStringLiteral("item %1").arg(i), list->itemText(i));
        }
        for (const QAction* action : widget->actions()) {
            add(widget, QStringLiteral("action %1").arg(action->objectName()), action->text());
            add(widget, QStringLiteral("action hint %1").arg(action->objectName()), action->toolTip());
        }
    }
    return texts;
}
