// XPER:FRMDEE, the update form of one dependant, with his state and motive
// kept as dependant variables.
#include "family/xper_frmdee.h"

#include <functional>
#include <string>
#include <vector>

#include "family/dependant_variables.h"
#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/data/transaction.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/family.h"
#include "platform/suite/tables/mtd.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// Unlike the motive, the state has one name for both its definition and its value rows.
constexpr const char* kStateVariable = "Vgs:EstadoDEE";
// The motive's values are kept under this name, while its definition is
// "Vgs:Motivo": stored installations hold their motives so.
constexpr const char* kMotiveVariable = "Motivo";
constexpr const char* kMotiveDefinition = "Vgs:Motivo";

// The blood groups the list offers, in its order; any other value shows its last entry.
constexpr const char* kBloodGroups[] = {"O+", "O-", "A+", "A-", "B+", "B-", "AB+", "AB-"};

// Both modes go through SyncDependantStateVariables. Missing value rows are added at completion
// and not at the opening, so that looking at a dependant gives him no values.
enum class SyncMode {
  kOpening,     // reads what is stored
  kCompletion,  // writes what the form holds
};

// Keeps a dependant in two places: his record in DEE, and his state and motive as VGSD rows under
// his document. AfterOpen reads the values, TakeCompleted checks that a motive has a document to
// be kept under, and WriteRecord stores values and record in one transaction. The coded fields
// share one path, driven by the entries of Codes().
class FrmDee : public ProcedureFrame {
 public:
  FrmDee() : ProcedureFrame(window_) {
    // The motive must be blank before AfterOpen: the sync takes a motive that is not blank for a
    // typed one and would write it over the stored value even at the opening.
    loc_motivo_.Clear();
    ui::Window& w = window_;
    w.SetTitle("Registro Dependientes");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddPrompt("?DEE:GRP_FML:PROMPT", "Grupo Familiar :", tab);
    int group = w.AddEntry("?DEE:GRP_FML", DEE.GRP_FML, "@s2", tab);
    w[group].tip = "Grupo Familiar";
    w.AddPrompt("?DEE:EMPLEADO:PROMPT", "Empleado:", tab);
    int employee = w.AddEntry("?DEE:EMPLEADO", DEE.EMPLEADO, "@s20", tab);
    w[employee].tip = "Código del Empleado";
    w.AddPrompt("?DEE:APELLIDO:PROMPT", "Apellido :", tab);
    w.AddEntry("?DEE:APELLIDO", DEE.APELLIDO, "@s25", tab);
    w.AddPrompt("?DEE:NOMBRE:PROMPT", "Nombre:", tab);
    w.AddEntry("?DEE:NOMBRE", DEE.NOMBRE, "@s25", tab);
    w.AddPrompt("?DEE:SEXO:PROMPT", "Sexo :", tab);
    sex_ = w.AddDropList("?DEE:SEXO", DEE.SEXO, "Masculino|Femenino", tab);
    int identity = w.AddGroup("?Group1", "Identificación ", tab);
    w.AddPrompt("?DEE:DOCTO_IDENT:PROMPT", "Documento :", identity);
    document_ = w.AddEntry("?DEE:DOCTO_IDENT", DEE.DOCTO_IDENT, "@s12", identity);
    w[document_].tip = "DOCUMENTO DE IDENTIDAD";
    w.AddPrompt("?DEE:CLASE_DOCTO:PROMPT", "Clase :", identity);
    class_ = w.AddEntry("?DEE:CLASE_DOCTO", DEE.CLASE_DOCTO, "@s1", identity);
    w[class_].tip = "Clase del Documento de Identidad";
    class_lookup_ = w.AddButton("?CallLookup", "...", "", identity);
    w.AddPrompt("?DEE:F_NACE:PROMPT", "Fecha de Nacimiento :", tab);
    int birth = w.AddEntry("?DEE:F_NACE", DEE.F_NACE, "@d6.", tab);
    w[birth].tip = "Fecha de Nacimiento";
    calendar_ = w.AddButton("?Button5", "C", "", tab);
    w.AddPrompt("?DEE:PARENTESCO:PROMPT", "Parentesco :", tab);
    kinship_ = w.AddEntry("?DEE:PARENTESCO", DEE.PARENTESCO, "@s2", tab);
    kinship_lookup_ = w.AddButton("?CallLookup:2", "...", "", tab);
    w.AddString("?RFM:DESCRIPCION", RFM.DESCRIPCION, "@s12", tab);
    w.AddPrompt("?DEE:GRUPO_RH:PROMPT", "Grupo Sanguíneo :", tab);
    // The first eight entries must stay in the order of kBloodGroups, because BloodGroupEntry
    // answers a position in this list; the ninth serves for all other values.
    blood_ = w.AddDropList("?DEE:GRUPO_RH", DEE.GRUPO_RH, "O+|O-|A+|A-|B+|B-|AB+|AB-|SND-NoDfinido", tab);
    w[blood_].tip = "Grupo Sanguineo";
    int subsidy = w.AddOption("?DEE:RCB_SBF", "Subsidio Familiar ", DEE.RCB_SBF, tab);
    w[subsidy].tip = "RECIBE SUBSIDIO FAMILIAR";
    w.AddRadio("?DEE:RCB_SBF:RADIO1", "Recibe", "R", subsidy);
    w.AddRadio("?DEE:RCB_SBF:RADIO2", "No Recibe", "N", subsidy);
    int no_print = w.AddCheck("?DEE:SINIMP", "No Imprimir ", DEE.SINIMP, "1", "0", tab);
    w[no_print].tip = "No Imprimir en Reportes";
    occupation_prompt_ = w.AddPrompt("?DEE:CONDOCUPACION:PROMPT", "Condicion Ocupacional :", tab);
    occupation_ = w.AddEntry("?DEE:CONDOCUPACION", DEE.CONDOCUPACION, "@s20", tab);
    w[occupation_].tip = "Condicion Ocupacional";
    occupation_lookup_ = w.AddButton("?CallLookup:3", "...", "", tab);
    w.AddPrompt("?DEE:VLRUPC:PROMPT", "Valor UPC", tab);
    w.AddEntry("?DEE:VLRUPC", DEE.VLRUPC, "@n10.2", tab);
    w.AddPrompt("?DEE:ESTUDIO:PROMPT", "Estudios :", tab);
    studies_ = w.AddEntry("?DEE:ESTUDIO", DEE.ESTUDIO, "@s12", tab);
    w[studies_].tip = "Tipo Estudios Realizados";
    studies_lookup_ = w.AddButton("?CallLookup:4", "...", "", tab);
    w.AddPrompt("?DEE:PUNTAJE:PROMPT", "Puntaje :", tab);
    w.AddEntry("?DEE:PUNTAJE", DEE.PUNTAJE, "@n10.2", tab);
    w.AddPrompt("?DEE:ESTADO:PROMPT", "Estado :", tab);
    // Each text is followed by the code stored for it: the clerk sees "Activo" while DEE.ESTADO
    // holds "A". The sex list above has no such codes, so AfterOpen has to pick its entry from the
    // stored letter.
    w.AddDropList("?DEE:ESTADO", DEE.ESTADO, "Activo|#A|Inactivo|#I", tab);
    w.AddPrompt("?LOC:MOTIVO:PROMPT", "Motivo :", tab);
    w.AddEntry("?LOC:MOTIVO", loc_motivo_, "@s60", tab);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "Xper:FrmDEE";
    Kind = WindowKind::kForm;
    FormTable = &DEE;
    TableLabel = "DEE";
    UseTable(DCT);
    UseTable(VGS);
    UseTable(MTD);
    UseTable(RFM);
    UseTable(TET);
    UseTable(VGSD);
    UseTable(DEE);
    Fields = {"?DEE:GRP_FML",       "?DEE:EMPLEADO", "?DEE:APELLIDO",   "?DEE:NOMBRE", "?DEE:DOCTO_IDENT",
              "?DEE:CLASE_DOCTO",   "?DEE:F_NACE",   "?DEE:PARENTESCO", "?DEE:CONDOCUPACION",
              "?DEE:VLRUPC",        "?DEE:ESTUDIO",  "?DEE:PUNTAJE",    "?LOC:MOTIVO"};
    Controls = {"?DEE:GRP_FML",     "?DEE:EMPLEADO",   "?DEE:APELLIDO",      "?DEE:NOMBRE",   "?DEE:DOCTO_IDENT",
                "?DEE:CLASE_DOCTO", "?CallLookup",     "?DEE:F_NACE",        "?Button5",      "?DEE:PARENTESCO",
                "?CallLookup:2",    "?DEE:CONDOCUPACION", "?CallLookup:3",   "?DEE:VLRUPC",   "?DEE:ESTUDIO",
                "?CallLookup:4",    "?DEE:PUNTAJE",    "?LOC:MOTIVO",        "?OK",           "?Cancel",
                "?Help"};
    InsertMessage = "Adding a DEE Record";
    ChangeMessage = "Changing a DEE Record";
    // The indexes 1 to 4 are the numbers in the entries of Codes(); a window moved here must be
    // moved there too.
    Procedures[1] = [] { CallSibling("GEN:BRWDCT"); };
    Procedures[2] = [] { CallSibling("KTB4:BRWRFM"); };
    Procedures[3] = [] { CallSibling("GEN:BRWMTD"); };
    Procedures[4] = [] { CallSibling("TB4:BRWTET"); };
  }

 protected:
  void PrimeFields() override {
    DEE.SEXO = "M";
    DEE.GRUPO_RH = "O+";
    DEE.PARENTESCO = "H";
    // "S" matches neither "R" nor "N", the values of the two radios, so neither shows as chosen on
    // a new record.
    DEE.RCB_SBF = "S";  // no radio chosen yet
    // Taken from the global EMP buffer, which must therefore hold the dependant's employee when
    // the form opens.
    DEE.DOCTO_IDENTE = EMP.DOCTO_IDENT;
    DEE.ESTADO = "A";
  }

  // Before the field settings and control rights, which may change the
  // occupational condition's layout again; in view mode too.
  int AfterOpen() override {
    // The value is kept as it was read, cut to 20 characters, because it later becomes the class
    // of the MTD codes; just the comparison below uses upper case.
    occupation_table_ = Cut(LEERVSV("DEE:EcondOCUPA", 1, "DEEecondOCUPA", "Alfanumerica", ""), 20);
    // Whatever is not "M", a blank included, shows the second entry, "Femenino".
    window_.ChooseEntry(sex_, UPPER(CLIP(DEE.SEXO.str())) == "M" ? 1 : 2);
    window_.ChooseEntry(blood_, BloodGroupEntry(UPPER(CLIP(DEE.GRUPO_RH.str()))));
    window_.Hide(occupation_lookup_);
    window_.Hide(occupation_prompt_);
    window_.Hide(occupation_);
    // A hidden entry cannot be filled in, so it must not stay required. The layout starts hidden
    // and is opened again when the parameter names a class: "n" or a blank keeps it hidden, while
    // "OCUP" would show the prompt, entry and button and make the entry required.
    window_.SetRequired(occupation_, false);
    const std::string table = UPPER(CLIP(occupation_table_));
    if (table != "N" && !table.empty()) {
      window_.Unhide(occupation_lookup_);
      window_.Unhide(occupation_prompt_);
      window_.Unhide(occupation_);
      window_.SetRequired(occupation_, true);
    }
    RFM.Clear();
    RFM.PARENTESCO = DEE.PARENTESCO;
    // Without a row for the code the buffer is cleared again, so the description beside the
    // kinship shows blank and not a leftover.
    if (RFM.TryFetch(RFM.RFMLLAVE) != 0) RFM.Clear();
    // This adds the missing definitions even when the form is opened for viewing; the sync after
    // it reads the values without writing them.
    EnsureDependantStateDefinitions();
    (void)SyncDependantStateVariables(SyncMode::kOpening);
    return 0;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    // The frame goes first here, and its level is the answer unless a code lookup is cancelled.
    int level = ProcedureFrame::TakeAccepted();
    CloseViewOnOk();
    const int f = field();
    if (f == calendar_) {
      // Takes the typed values into the buffers first, so that the calendar starts from the date
      // on the screen and ShowValues does not redraw older contents over it.
      Update();
      DEE.F_NACE = O_CALENDAR(DEE.F_NACE);
      window_.ShowValues();
      return level;
    }
    // An entry matches either by its field, where the typed code is checked, or by its button,
    // where the lookup opens at once. In both cases its "before" step runs ahead of the priming,
    // which may depend on it: the occupation's key is built from the GLO.INDICEMTD set there.
    for (const Coded& c : Codes()) {
      if (f == c.field) {
        if (c.before) c.before();
        if (CheckCode(c.field, c.blank(), c.number, *c.table, c.key, c.prime, c.take) == CodeCheck::kCancelled)
          return kLevelNotify;
        window_.ShowValues();
        return level;
      }
      if (f == c.button) {
        Update();
        if (c.before) c.before();
        LookupButton(c.number, c.prime, c.take);
        return level;
      }
    }
    return level;
  }

  int TakeCompleted() override {
    if (Request == kInsertRecord || Request == kChangeRecord) {
      // A dependant's values are kept under his document: without one a
      // typed motive would be kept for nobody (or for every dependant
      // without document).
      if (DEE.DOCTO_IDENT.IsBlank() && !loc_motivo_.IsBlank()) {
        ui::MESSAGE("El motivo se guarda con el documento del dependiente: escriba su documento de identidad o "
                    "deje el motivo en blanco.",
                    "Atención", ui::Icon::kExclamation);
        // The record stays open with the focus on the document, and returning here keeps the
        // frame's completion from running.
        window_.Select(document_);
        return kLevelNotify;
      }
      // A new record has this from PrimeFields; the line serves records whose employee document is
      // blank, and one already filled is kept.
      if (DEE.DOCTO_IDENTE.IsBlank()) DEE.DOCTO_IDENTE = EMP.DOCTO_IDENT;
    }
    return ProcedureFrame::TakeCompleted();
  }

  // The record and its two values are written together or not at all.
  int WriteRecord() override {
    // Other requests touch neither the state nor the motive, so they go straight to the frame
    // without this transaction.
    if (Request != kInsertRecord && Request != kChangeRecord) return ProcedureFrame::WriteRecord();
    // These copies are taken before anything is written, because the sync changes the held state
    // and the motive as it goes. For example, a missing state row sets held_state_ to "A"; if the
    // record then fails, that "A" must go back to blank along with the rolled-back row.
    data::BufferSnapshot clerks = DEE.Snapshot();
    const std::string held = held_state_;
    const std::string motive = loc_motivo_.str();
    data::Transaction tx(DEE.connection());
    if (!tx.ok()) {
      ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
      return data::kFileSystemError;
    }
    // The values go first, and the record is not tried when one of them fails. Written has by then
    // told the clerk, so no second message is shown for that case.
    int rc = SyncDependantStateVariables(SyncMode::kCompletion) ? ProcedureFrame::WriteRecord()
                                                                 : static_cast<int>(data::kFileSystemError);
    // The commit is reached only when both writes succeeded; if the commit itself fails, rc is
    // still 0 and the next branch turns it into an error, so that the caller does not take the
    // record for written.
    if (rc == 0 && tx.Commit()) return 0;
    if (rc == 0) {
      ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
      rc = data::kFileSystemError;
    }
    tx.Rollback();
    // Nothing was written: the form holds what the clerk left, to save again.
    DEE.Restore(clerks);
    held_state_ = held;
    loc_motivo_ = motive;
    window_.ShowValues();
    return rc;
  }

 private:
  // A coded field, its "..." button, the window it opens by number, and how
  // its key is primed and its choice taken back.
  struct Coded {
    // "number" is the index into Procedures; "field" and "button" are control numbers compared
    // with field().
    int field, button, number;
    data::TableBuffer* table;
    data::KeyRef key;
    // The callbacks work on the global buffers at the moment they are called, so an entry holds no
    // copy of the code being checked.
    std::function<bool()> blank;
    std::function<void()> prime, take;
    std::function<void()> before = nullptr;
  };

  // The entries are built anew on each call and keep no state. The occupation's "before" captures
  // this form, so an entry must not outlive it.
  std::vector<Coded> Codes() {
    return {
        {class_, class_lookup_, 1, &DCT, DCT.DCTLLAVE, [] { return DEE.CLASE_DOCTO.IsBlank(); },
         [] {
           DCT.Clear();
           DCT.CLASE_DOCTO = DEE.CLASE_DOCTO;
         },
         [] { DEE.CLASE_DOCTO = DCT.CLASE_DOCTO; }},
        {kinship_, kinship_lookup_, 2, &RFM, RFM.RFMLLAVE, [] { return DEE.PARENTESCO.IsBlank(); },
         [] {
           RFM.Clear();
           RFM.PARENTESCO = DEE.PARENTESCO;
         },
         [] { DEE.PARENTESCO = RFM.PARENTESCO; }},
        // The class of the coded values is the parameter's, set on every accept.
        {occupation_, occupation_lookup_, 3, &MTD, MTD.MTDLLAVE, [] { return DEE.CONDOCUPACION.IsBlank(); },
         [] {
           MTD.Clear();
           // The key needs the class as well as the code: the same code may stand under another
           // INDICE. GLO.INDICEMTD must be set first, which the entry's "before" does.
           MTD.INDICE = GLO.INDICEMTD;
           MTD.CODIGO = DEE.CONDOCUPACION;
         },
         [] { DEE.CONDOCUPACION = MTD.CODIGO; }, [this] { GLO.INDICEMTD = occupation_table_; }},
        {studies_, studies_lookup_, 4, &TET, TET.TETLLAVE, [] { return DEE.ESTUDIO.IsBlank(); },
         [] {
           TET.Clear();
           TET.ESTUDIO = DEE.ESTUDIO;
         },
         [] { DEE.ESTUDIO = TET.ESTUDIO; }},
    };
  }

  // Answers the 1-based position in the blood group list: "B+" gives 5, while a blank or an
  // unlisted value falls through all eight and gives 9. The caller passes the value already
  // trimmed and in upper case, as the comparison is exact.
  static int BloodGroupEntry(const std::string& group) {
    int entry = 1;
    for (const char* g : kBloodGroups) {
      if (group == g) return entry;
      ++entry;
    }
    return entry;  // "SND-NoDfinido"
  }

  static void EnsureDependantStateDefinitions() {
    EnsureDependantVariable(kStateVariable, "Estado ", "A");
    EnsureDependantVariable(kMotiveDefinition, "Motivo ", " ");
  }

  // The dependant's value of `name` into the VGSD buffer; false when he has none.
  static bool ReadValue(const std::string& document, const char* name) {
    // The row is looked up by the key primed here, so whatever VGSD held before the call is lost.
    PrimeValue(document, name);
    return VGSD.TryFetch(VGSD.VGSDIDENTIFICADOR) == 0;
  }
  static void PrimeValue(const std::string& document, const char* name) {
    // Clearing first keeps the value of the row read before out of the new one; an insert after
    // this still has to set DATO.
    VGSD.Clear();
    VGSD.USO = kDependantsUse;
    VGSD.IDENTIFICADOR = document;
    VGSD.IDVARIABLE = name;
  }
  // A value row added or written back; false, after telling the clerk, when it was not.
  static bool Written(int rc) {
    if (rc == 0) return true;
    // The name is taken from the VGSD buffer, so this must be called right after the write, while
    // the buffer still holds the row that failed. The file error is added when there is one.
    ui::MESSAGE("No se pudo grabar la variable " + CLIP(VGSD.IDVARIABLE.str()) + " del dependiente: " +
                    VGSD.ErrorText() + (VGSD.FileError().empty() ? "" : " - " + VGSD.FileError()),
                "Atención", ui::Icon::kExclamation);
    return false;
  }

  // The dependant's state and motive, under his document: at the opening
  // they are read (the held state and the motive stay blank for a value he
  // lacks); at completion the held state and the typed motive are written,
  // a missing row added. A dependant without document has no values. Answers
  // false when a write failed.
  bool SyncDependantStateVariables(SyncMode mode) {
    const bool completing = mode == SyncMode::kCompletion;
    // The document is read from the form's buffer on each call, so at completion the values go
    // under the document as it then stands, not as it was at the opening.
    const std::string document = CLIP(DEE.DOCTO_IDENT.str());
    bool ok = true;
    if (!document.empty()) {
      if (ReadValue(document, kStateVariable)) {
        // The held state is one letter and is compared with the whole stored value. A stored
        // "Activo" is held as "A" at the opening; at completion the two differ, and "A" is written
        // back. A stored "A" causes no write.
        if (completing && !CLIP(held_state_).empty() && CLIP(held_state_) != CLIP(VGSD.DATO.str())) {
          VGSD.DATO = held_state_;
          ok = Written(VGSD.TryUpdate());
        }
        held_state_ = SUB(VGSD.DATO.str(), 1, 1);
      } else if (completing) {
        // Primed again so that the insert does not depend on what the failed fetch left in the
        // buffer.
        PrimeValue(document, kStateVariable);
        VGSD.DATO = "A";
        ok = Written(VGSD.TryInsert());
        held_state_ = "A";
      }
      const std::string motive = CLIP(loc_motivo_.str());
      // After a failed state write the motive is left alone here and in the branch that adds it,
      // since WriteRecord is about to roll everything back.
      if (ok && ReadValue(document, kMotiveVariable)) {
        if (!motive.empty()) {
          if (motive != CLIP(VGSD.DATO.str())) {
            VGSD.DATO = motive;
            ok = Written(VGSD.TryUpdate());
            // The form takes the motive back as the VGSD field holds it.
            loc_motivo_ = VGSD.DATO;
          }
        } else if (completing) {
          if (!VGSD.DATO.IsBlank()) {
            // An emptied motive blanks the stored value and keeps its row; the check before it
            // spares a write when the value is blank already.
            VGSD.DATO = "";
            ok = Written(VGSD.TryUpdate());
          }
        } else {
          // The only branch that fills the form from a stored motive: it is reached at the
          // opening, with the motive still blank.
          loc_motivo_ = VGSD.DATO;
        }
      } else if (ok && completing) {
        PrimeValue(document, kMotiveVariable);
        // The row is added even for a blank motive, so after a completed save a dependant with a
        // document has both value rows.
        VGSD.DATO = motive;
        ok = Written(VGSD.TryInsert());
      }
    }
    window_.ShowValues();
    return ok;
  }

  ui::Window window_;
  // Room for the 60 characters of the entry's @s60 picture and the closing null.
  CString<61> loc_motivo_;   // LOC:MOTIVO
  std::string held_state_;   // the last value read of "Vgs:EstadoDEE"
  std::string occupation_table_;  // "DEE:EcondOCUPA"
  // Control numbers set by the constructor; the ones of the occupation are kept together with its
  // prompt because AfterOpen hides and shows all three.
  int sex_ = 0, blood_ = 0, document_ = 0, class_ = 0, class_lookup_ = 0, calendar_ = 0;
  int kinship_ = 0, kinship_lookup_ = 0, occupation_prompt_ = 0, occupation_ = 0, occupation_lookup_ = 0;
  int studies_ = 0, studies_lookup_ = 0, help_ = 0;
};

}  // namespace

// Takes no arguments: the dependant comes in through the global DEE buffer and his employee
// through EMP.
void XPER_FRMDEE() { RunProcedure<FrmDee>(); }

KPER_EXPORT("XPER:FRMDEE", "Registro Dependientes", [] { XPER_FRMDEE(); });

}  // namespace kper
