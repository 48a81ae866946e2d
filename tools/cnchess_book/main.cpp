// Writes the opening book of Chinese chess from a text of lines of play.
#include <fstream>
#include <iostream>

#include "cnchess_book/BookCompiler.h"

int main(int argc, char** argv) try {
    using namespace nqcnchess;
    if (argc != 3) throw std::runtime_error("usage: cnchess-book OPENINGS BOOK");

    std::ifstream openings(argv[1]);
    if (!openings) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const std::string bytes = OpeningBook::toBytes(compileBook(openings));

    std::ofstream book(argv[2], std::ios::binary);
    if (!(book << bytes << std::flush)) throw std::runtime_error(std::string("cannot write ") + argv[2]);
} catch (const std::exception& error) {
    std::cerr << "cnchess-book: " << error.what() << '\n';
    return 1;
}
