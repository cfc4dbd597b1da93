// Keeps the platform library non-empty until its first unit lands.
namespace zt::platform_detail {
int placeholder = 0;
}
