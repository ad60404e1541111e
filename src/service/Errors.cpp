/*
 * Gives a refusal that states only a reason the AccessDenied code.
 */
#include "service/Errors.h"

#include "protocol/Operations.h"

namespace service {

Refused::Refused(const QString& reason) : Refused(protocol::error::AccessDenied, reason) {}

} // namespace service
