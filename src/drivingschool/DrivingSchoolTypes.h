#pragma once
namespace lh {
class TypeRegistry;
// The driving school's behaviour types.
void registerDrivingSchoolTypes(TypeRegistry& registry);
}  // namespace lh
