#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// Equal texts read from a file, handed out as one shared copy: the numbers of
// a product base repeat from line to line, and each repeat then costs neither
// an allocation nor its memory. A text remembered in the slot of its hash is
// shared; one whose slot holds another text takes the slot over.
class SharedTexts
{
public:
    QString take(QStringView text);

private:
    std::vector<QString> m_slots = std::vector<QString>(4096);
};
