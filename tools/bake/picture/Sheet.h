#pragma once

#include <map>

#include "bake/Job.h"
#include "bake/picture/Image.h"

namespace bake {

/// Frames that are packed into one picture, with a property list that says where each lies.
class Sheet {
public:
    static constexpr int kMaxSide = 4096;

    void add(const std::string& name, Image frame);

    /// Writes the property list `resource`, and the picture beside it.
    void save(Job& job, const std::string& resource) const;

private:
    std::map<std::string, Image> frames_;
};

}  // namespace bake
