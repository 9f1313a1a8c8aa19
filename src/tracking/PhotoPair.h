#pragma once

#include <QWidget>

class PhotoView;

// The two picture views side by side: the first takes the left half of the
// panel, the second the rest, at every size of the panel.
class PhotoPair : public QWidget
{
    Q_OBJECT
public:
    explicit PhotoPair(QWidget* parent = nullptr);

    PhotoView* first() const { return m_first; }
    PhotoView* second() const { return m_second; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PhotoView* m_first;
    PhotoView* m_second;
};
