// The rules of halma on four pages. It opens by itself with every game until it has been closed once.
#pragma once

#include "shared/HelpDialog.h"
#include "shared/HelpPage.h"

namespace nqhalma {

using HelpPage = ::HelpPage;

class HelpLayer : public HelpDialog {
public:
    HelpLayer();

    bool init() override;

private:
    void onClose() override;
};

}  // namespace nqhalma
