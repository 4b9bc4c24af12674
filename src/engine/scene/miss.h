#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace kb {

/// Thrown when game code uses something that the scene does not have. It ends the running handler and no more.
class Miss : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every distinct miss so far. Players never see it; tests require it to be empty, which finds unwired content.
class MissRecord {
public:
    void add(std::string description);
    const std::vector<std::string>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    std::vector<std::string> entries_;
};

/// A type's name as the source spells it, without the namespace.
std::string typeName(const std::type_info& type);

}  // namespace kb
