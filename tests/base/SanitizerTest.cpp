#include <gtest/gtest.h>

// The test programs link a fixture that can replace operator new and delete (tests/support/Allocations.h). Where it is
// not wanted it must stay out, or the address sanitizer no longer tells a delete from the wrong type.
namespace {

#if defined(__SANITIZE_ADDRESS__)
struct Plain {
    int number = 0;
};
struct Larger : Plain {
    long more[8] = {};
};

TEST(Sanitizer, SeesADeleteOfTheWrongSize) {
    EXPECT_DEATH(
        {
            Plain* plain = new Larger;
            delete plain;
        },
        "new-delete-type-mismatch");
}
#endif

}  // namespace
