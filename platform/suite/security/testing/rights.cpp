/*
 * Builds users, rights and settings for a test as a chain of calls, each returning the same
 * object. User and Admin both save a row through AddUser and then log in, which sets the current
 * user that Inactive, Password, Grant and Refuse act on; so one of them, or LogIn, has to come
 * first. The group, control, table and field calls name their own target and need no user. Writes
 * go through the security library, and a failed one is reported with EXPECT, so the chain goes on
 * after it.
 */
#include "platform/suite/security/testing/rights.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/security/passwords.h"

namespace kper::testing {

SecuritySetup::SecuritySetup(std::string application) : application_(std::move(application)) {}

// The last value saved marks the user active. The display name is derived from the code, "Usuario
// ANA" for ANA.
SecuritySetup& SecuritySetup::AddUser(const std::string& code, const std::string& group, bool administrator) {
  EXPECT_TRUE(SaveUser({code, "Usuario " + code, group, administrator, true})) << "user " << code;
  return LogIn(code);
}

SecuritySetup& SecuritySetup::User(const std::string& code, const std::string& group) {
  return AddUser(code, group, false);
}

SecuritySetup& SecuritySetup::Admin(const std::string& code, const std::string& group) {
  return AddUser(code, group, true);
}

// Reads the stored row and writes it back with only the active flag changed, so name, group and
// administrator mark survive.
SecuritySetup& SecuritySetup::Inactive() {
  std::optional<KvfUser> u = FindUser(user_);
  EXPECT_TRUE(u) << "no user " << user_;
  // EXPECT_TRUE records the failure but does not leave the function, so this return is what
  // prevents the use of an empty optional.
  if (!u) return *this;
  u->active = false;
  EXPECT_TRUE(SaveUser(*u)) << "user " << user_;
  return *this;
}

// Goes through the real SetPassword, so the test row holds a true salted hash that CheckPassword
// can verify.
SecuritySetup& SecuritySetup::Password(const std::string& password) {
  EXPECT_TRUE(SetPassword(user_, password)) << "password of " << user_;
  return *this;
}

// Keeps the code as the stored row spells it, so later rights are saved under that spelling. For
// an unknown code the previous user stays current.
SecuritySetup& SecuritySetup::LogIn(const std::string& code) {
  std::optional<KvfUser> u = FindUser(code);
  EXPECT_TRUE(u) << "no user " << code;
  if (!u) return *this;
  user_ = u->code;
  group_ = u->group;
  administrator_ = u->administrator;
  EXPECT_TRUE(SetUserContext(code, application_)) << "log in " << code;
  return *this;
}

// 'U' marks a row of one user, here the current one. The library's last argument is left at its
// default, which allows the procedure.
SecuritySetup& SecuritySetup::Grant(const std::string& procedure, int add, int change, int erase, int view_only) {
  EXPECT_TRUE(SaveProcedureRight(application_, 'U', user_, procedure, add, change, erase, view_only))
      << user_ << " on " << procedure;
  return *this;
}

// 'G' marks a row of a group; the group is the one passed in, not that of the current user.
SecuritySetup& SecuritySetup::GrantGroup(const std::string& group, const std::string& procedure, int add, int change,
                                         int erase, int view_only) {
  EXPECT_TRUE(SaveProcedureRight(application_, 'G', group, procedure, add, change, erase, view_only))
      << group << " on " << procedure;
  return *this;
}

SecuritySetup& SecuritySetup::Refuse(const std::string& procedure) {
  // The fifth zero is the argument Grant leaves at its default; it is what turns the row into a
  // refusal, beyond clearing the four single rights.
  EXPECT_TRUE(SaveProcedureRight(application_, 'U', user_, procedure, 0, 0, 0, 0, 0)) << user_ << " on " << procedure;
  return *this;
}

SecuritySetup& SecuritySetup::RefuseGroup(const std::string& group, const std::string& procedure) {
  EXPECT_TRUE(SaveProcedureRight(application_, 'G', group, procedure, 0, 0, 0, 0, 0)) << group << " on " << procedure;
  return *this;
}

SecuritySetup& SecuritySetup::ControlRight(const std::string& procedure, const std::string& control,
                                           const std::string& group, const std::string& two) {
  EXPECT_TRUE(SaveControlRight(application_, procedure, control, group, two)) << control << " of " << procedure;
  return *this;
}

// Neither this nor FieldSetting passes the application, unlike the procedure and control rights.
SecuritySetup& SecuritySetup::TableSettings(const std::string& table_label, const std::string& log_setting, char segc,
                                            char segu, char segt) {
  EXPECT_TRUE(SaveTableSettings(table_label, log_setting, segc, segu, segt)) << table_label;
  return *this;
}

SecuritySetup& SecuritySetup::FieldSetting(const std::string& table_label, const std::string& control,
                                           const std::string& group, const std::string& prompt,
                                           const std::string& flags) {
  EXPECT_TRUE(SaveFieldSetting(table_label, control, group, prompt, flags)) << control << " of " << table_label;
  return *this;
}

}  // namespace kper::testing
