// Who answers the Java bridge's calls: a real Java class, or the desktop's stand-in for it. A method is named as the
// Java native interface names it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Host {
public:
    /// An argument or a result. The first alternative is what a void method returns, and a null string. Texts are
    /// UTF-8.
    using Value = std::variant<std::monostate, bool, int, std::string>;
    using Arguments = std::vector<Value>;

    /// A static method.
    struct Method {
        std::string_view className;
        std::string_view name;
        std::string_view signature;

        bool operator==(const Method&) const = default;
    };

    virtual ~Host() = default;

    /// Nothing if there is no such method.
    virtual std::optional<Value> call(const Method& method, const Arguments& arguments) = 0;

    /// Makes `host` the one that answers, until the runtime ends.
    static void install(std::unique_ptr<Host> host);
    /// Null if there is none.
    static Host* getInstalled();
};
