#pragma once

#include "framework/AppScreen.h"

#include <optional>

// A page of the irrationality proof: the toolbar with Back and Next between the pages, and
// the white picture surface holding the page's formulas, captions and lines, kept while hidden.
class ProofPage : public AppScreen {
    Q_OBJECT
public:
    struct Toolbar {
        int backLeft;
        std::optional<ScreenId> back; // none: Back stays disabled
        std::optional<ScreenId> next; // none: Next stays disabled
    };

    ProofPage(Shell& shell, ScreenId id, const Toolbar& toolbar);

protected:
    PictureSurface& picture() { return *picture_; }

private:
    void addPage();

    PictureSurface* picture_ = nullptr;
};
