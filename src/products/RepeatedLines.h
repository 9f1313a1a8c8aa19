#pragma once

#include <QString>
#include <QStringView>
#include <span>
#include <vector>

// Lines equal without regard to case: of each such set of lines the first in
// their order stays, the later ones repeat it. No line is folded into a copy
// to find them; only lines whose case-folded hashes meet are compared.
namespace RepeatedLines {

// A hash of the text's simple case folding, the folding that compares
// without regard to case.
size_t caseFoldedHash(QStringView text);
// Which of lines (in their order) equal an earlier one without regard to
// case; hashes[i] is caseFoldedHash(*lines[i]).
std::vector<bool> find(std::span<const QString* const> lines, std::span<const size_t> hashes);

} // namespace RepeatedLines
