// A connection to an SQLite file, and its statements. Whatever fails throws `Database::Error`.
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Database {
public:
    struct Error : std::runtime_error {
        Error(int resultCode, const char* message) : std::runtime_error(message), code(resultCode) {}
        int code;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// How long a statement waits for another connection, such as a second copy of the program that is writing.
    static constexpr std::chrono::milliseconds kPatience{500};

    /// `options` is the query of the file's URI, such as "mode=ro".
    Database(const std::string& path, const std::string& options, std::chrono::milliseconds patience = kPatience);

    void setPatience(std::chrono::milliseconds patience);

    void execute(const char* sql);
    Statement prepare(const char* sql);
    /// Answers whether the statement has come to a row.
    bool step(const Statement& statement);

private:
    int check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
