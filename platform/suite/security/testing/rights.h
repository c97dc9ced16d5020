// Users, rights and settings for a test in a few lines, written through the
// security library into the test's fresh database, with the last user named
// logged in (KVF.USUARIO, KVF.GRUPO, KVF.APLICACION).
//
//   SecuritySetup()                                        // application "NOMINA"
//       .User("ANA", "G1")                                 // ANA of group G1, logged in
//       .Grant("Xper:BrwEMP", /*add*/1, /*mod*/1, /*del*/0, /*view*/0)   // ANA's own row
//       .GrantGroup("G1", "xper:frmEMP", 1, 1, 1, 0)       // every user of G1
//       .ControlRight("xper:frmEMP", "?OK", "G1", "1D")    // disabled for G1
//       .TableSettings("EMP", "LOGEMP", '1', '0', ' ')
//       .FieldSetting("EMP", "?EMP:APELLIDO", "G1", "Apellidos", "10000");
//   SecuritySetup().Admin("ADMIN").Password("una clave larga");
//
// A write the library refuses fails the test where it was asked for.
#pragma once

#include <string>

namespace kper::testing {

class SecuritySetup {
 public:
  explicit SecuritySetup(std::string application = "NOMINA");

  // Adds a user (active, not an administrator) and logs it in.
  SecuritySetup& User(const std::string& code, const std::string& group = "");
  // Adds an administrator and logs it in.
  SecuritySetup& Admin(const std::string& code, const std::string& group = "");
  // The last user's row leaves ACTIVO 0 (still logged in, so a test can see it refused).
  SecuritySetup& Inactive();
  SecuritySetup& Password(const std::string& password);
  // Logs in a user added before.
  SecuritySetup& LogIn(const std::string& code);

  // Rights of the last user, or of a group, on a procedure (allowed).
  SecuritySetup& Grant(const std::string& procedure, int add, int change, int erase, int view_only);
  SecuritySetup& GrantGroup(const std::string& group, const std::string& procedure, int add, int change, int erase,
                            int view_only);
  // A row that refuses the procedure to the last user, or to a group.
  SecuritySetup& Refuse(const std::string& procedure);
  SecuritySetup& RefuseGroup(const std::string& group, const std::string& procedure);

  SecuritySetup& ControlRight(const std::string& procedure, const std::string& control, const std::string& group,
                              const std::string& two);
  SecuritySetup& TableSettings(const std::string& table_label, const std::string& log_setting, char segc, char segu,
                               char segt);
  SecuritySetup& FieldSetting(const std::string& table_label, const std::string& control, const std::string& group,
                              const std::string& prompt, const std::string& flags);

  const std::string& application() const { return application_; }

 private:
  SecuritySetup& AddUser(const std::string& code, const std::string& group, bool administrator);
  std::string application_;
  std::string user_;
  std::string group_;
  bool administrator_ = false;
};

}  // namespace kper::testing
