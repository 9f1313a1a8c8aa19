#pragma once

#include <QColor>
#include <QWidget>

class QAbstractItemView;

// The colours the grids paint themselves, kept where a theme can set them:
// an invisible child of the view whose properties a style sheet sets, e.g.
//   #diaryGrid GridColours { qproperty-totalRow: yellow; }
// Without a theme every colour keeps the program's usual look.
class GridColours : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor totalRow MEMBER m_totalRow)
    Q_PROPERTY(QColor markedText MEMBER m_markedText)
    Q_PROPERTY(QColor levelLow MEMBER m_levelLow)
    Q_PROPERTY(QColor levelMedium MEMBER m_levelMedium)
    Q_PROPERTY(QColor levelHigh MEMBER m_levelHigh)
    Q_PROPERTY(QColor deleteIcon MEMBER m_deleteIcon)
    Q_PROPERTY(QColor userItem MEMBER m_userItem)
    Q_PROPERTY(QColor eatenItem MEMBER m_eatenItem)
public:
    // Low, medium or high, as the glycaemic index and load are graded.
    enum class Level { None, Low, Medium, High };

    explicit GridColours(QWidget* parent = nullptr);
    // The colours of a view, made on first use.
    static GridColours* of(QAbstractItemView* view);
    // The grade of a glycaemic index or load cell: below 30 (10) low, below 60 (20)
    // medium, higher high; Level::None for an empty cell or one that is not a number.
    static Level giLevel(const QString& cell);
    static Level glLevel(const QString& cell);

    // The day's total row.
    QColor totalRow() const;
    // Text on the rows and cells that get a colour of their own.
    QColor markedText() const;
    // A graded cell; invalid for Level::None.
    QColor level(Level level) const;
    QColor deleteIcon() const;
    // Products of the user's base and products eaten lately in a lookup list.
    QColor userItem() const;
    QColor eatenItem() const;

private:
    QColor m_totalRow = Qt::yellow;
    QColor m_markedText = Qt::black;
    QColor m_levelLow = Qt::green;
    QColor m_levelMedium = Qt::yellow;
    QColor m_levelHigh = QColor(255, 87, 79);
    QColor m_deleteIcon = QColor(0xc6, 0x28, 0x28);
    QColor m_userItem = Qt::red;
    QColor m_eatenItem = Qt::blue;
};
