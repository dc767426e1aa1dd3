// Linked into every test: the tests run from their own folder, the helpers live in the build's bin/
// beside the programs.

#include "PopplerHelper.h"

namespace
{
const bool kHelperPathSet = [] {
    PopplerHelper::setPath(QStringLiteral(ORVANE_BIN_DIR "/orvane-thumbnailer"));
    return true;
}();
} // namespace
