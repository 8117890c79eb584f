/*
 * Raises a system error number as the class library's OS exception, carrying the system's own
 * message.
 */
#include "app/os_error.h"

#include <string>

#include "app/os.h"
#include "ui/exceptions.h"

namespace vocamira {

void RaiseOSError(unsigned error) {
  throw ui::EOSError(error,
                     "System Error.  Code: " + std::to_string(error) + ".\r\n" + Os().session.ErrorMessage(error));
}

}  // namespace vocamira
