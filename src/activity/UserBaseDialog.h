#pragma once

#include "core/TextGrid.h"

#include <QDialog>

class QTableView;
class Session;

// A dialog over one of the user's own base files (activities, exercises): its
// table is filled from the file on every opening, edited cell by cell, rows
// deleted by their icon, and written back by "Сохранить изменения". Closing
// with unsaved changes asks whether to save them.
class UserBaseDialog : public QDialog
{
    Q_OBJECT
public:
    void done(int result) override;

signals:
    // The file was written; the base is to be loaded again.
    void baseSaved();

protected:
    // A table of the given data columns and the delete icons; the dialog that
    // derives sets the headers and the title in its retranslate().
    UserBaseDialog(
        Session& session, int columns, const QString& path, const QString& objectName, QWidget* parent);

    // What the file holds, as the messages name it ("ваши упражнения").
    virtual QString fileCaption() const = 0;
    // The question before unsaved changes are lost.
    virtual QString closeQuestion() const = 0;

    // The rows of the table for the lines of the file, and the lines for the rows.
    virtual QVector<QStringList> rowsFromLines(const QStringList& lines) const = 0;
    virtual QStringList linesFromRows() const = 0;

    void showEvent(QShowEvent* event) override;
    void markChanged() { m_changed = true; }
    // Writes the file; false when that failed and the changes are still unsaved.
    bool save();

    Session& m_session;
    TextGrid m_grid;
    QTableView* m_table = nullptr;

private:
    void askToDelete(int row);

    QString m_path;
    bool m_changed = false;
    // The file exists but could not be read: writing it would lose what it holds.
    bool m_unreadable = false;
};
