// XPER:FRMEMM, the update form of one multiple-relation line.
#include "relations/xper_frmemm.h"

#include <functional>
#include <string>
#include <vector>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/mtd.h"
#include "platform/suite/tables/multiple_relations.h"
#include "platform/suite/tables/org_catalogs.h"
#include "platform/suite/tables/structure.h"
#include "platform/ui/window.h"
#include "register/structure_fields.h"
#include "relations/relation_kind.h"

namespace kper {
namespace {

// Edits one EMM line: two relation codes, a value or factor, and the codes of the administrative
// structure. The line's relation kind is read into the RMU buffer first, and its flags and class
// names decide which controls appear and which coded values each relation accepts. TakeAccepted
// runs the base class and then passes the event on: relation codes are looked up in MTD, the
// oficio in OFI, and area, department and cost centre go to StructureFields by the table below.
// GLO.INDICEMTD is shared with the relation lookup and must be set before it opens.
const std::vector<StructureFieldDef> kLineStructureFields = {
    {"Area", "AREA", "?Button7", "", 0, false},
    {"Depto", "DPTO", "?Button8", "", 0, false},
    {"Ccosto", "CCOSTO", "?Button9", "", 0, false},
};

// Entries are bound to the EMM buffer, so handlers change EMM directly and call ShowValues to
// bring the change to the window.
class FrmEmm : public ProcedureFrame {
 public:
  FrmEmm() : ProcedureFrame(window_), structure_(*this, EMM, kLineStructureFields, {}) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Relaciones");
    w.SetHelpKeyword("Xper:FrmEMM");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddString("?RMU:DESCRIPCION", RMU.DESCRIPCION, "@s120", tab);
    w.AddPrompt("?EMM:RELACION1:PROMPT", "Relación 1 :", tab);
    relation1_ = w.AddEntry("?EMM:RELACION1", EMM.RELACION1, "@s20", tab);
    lookup1_ = w.AddButton("?CallLookup", "...", "", tab);
    relation2_prompt_ = w.AddPrompt("?EMM:RELACION2:PROMPT", "Relación 2 :", tab);
    relation2_ = w.AddEntry("?EMM:RELACION2", EMM.RELACION2, "@s20", tab);
    lookup2_ = w.AddButton("?CallLookup:2", "...", "", tab);
    type_prompt_ = w.AddPrompt("?EMM:TIPO:PROMPT", "Tipo de Valor :", tab);
    type_ = w.AddDropList("?EMM:TIPO", EMM.TIPO, "Horas|Valor|Cantidad|Honorarios", tab);
    value_prompt_ = w.AddPrompt("?EMM:VALOR:PROMPT", "Valor :", tab);
    value_ = w.AddEntry("?EMM:VALOR", EMM.VALOR, "@n13.2", tab);
    // The box stores the text "1" or "0", and ApplyRelationKindVisibility tests for "1". The flag
    // of the same name in RMU is a number and governs whether the box itself is shown.
    factor_box_ = w.AddCheck("?EMM:INDFACTOR", "Factor ?", EMM.INDFACTOR, "1", "0", tab);
    factor_prompt_ = w.AddPrompt("?EMM:FACTOR:PROMPT", "Factor :", tab);
    factor_ = w.AddEntry("?EMM:FACTOR", EMM.FACTOR, "@n18.6", tab);
    int structure = w.AddTab("?Tab:2", "Estructura Administrativa", sheet);
    w.AddPrompt("?EMM:AREA:PROMPT", "Area :", structure);
    w.AddEntry("?EMM:AREA", EMM.AREA, "@s20", structure);
    w.AddButton("?Button7", "...", "", structure);
    w.AddPrompt("?EMM:OFICIO:PROMPT", "Oficio :", structure);
    oficio_ = w.AddEntry("?EMM:OFICIO", EMM.OFICIO, "@s12", structure);
    oficio_lookup_ = w.AddButton("?CallLookup:4", "...", "", structure);
    w.AddPrompt("?EMM:DPTO:PROMPT", "Departamento :", structure);
    w.AddEntry("?EMM:DPTO", EMM.DPTO, "@s20", structure);
    w.AddButton("?Button8", "...", "", structure);
    w.AddPrompt("?EMM:CCOSTO:PROMPT", "Centro de Costo :", structure);
    w.AddEntry("?EMM:CCOSTO", EMM.CCOSTO, "@s20", structure);
    w.AddButton("?Button9", "...", "", structure);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?CANCEL", "Cancelar");
    help_ = w.AddButton("?HELP", "Ayuda");
    // Comes after the area, department and cost centre controls have been added, since
    // kLineStructureFields refers to their buttons by name.
    structure_.Attach();

    SecurityName = "Xper:FrmEMM";
    Kind = WindowKind::kForm;
    FormTable = &EMM;
    TableLabel = "EMM";
    UseTable(EMM);
    UseTable(ARE);
    UseTable(CCO);
    UseTable(DPT);
    UseTable(MTD);
    UseTable(EMP);
    UseTable(EMD);
    UseTable(RMU);
    UseTable(OFI);
    UseTable(DTX);
    UseTable(DTS);
    Fields = {"?EMM:RELACION1", "?EMM:RELACION2", "?EMM:VALOR", "?EMM:FACTOR",
              "?EMM:AREA",      "?EMM:OFICIO",    "?EMM:DPTO",  "?EMM:CCOSTO"};
    Controls = {"?CallLookup:2", "?EMM:RELACION1", "?CallLookup", "?EMM:RELACION2", "?EMM:VALOR", "?EMM:FACTOR",
                "?EMM:AREA",     "?Button7",       "?EMM:OFICIO", "?CallLookup:4",  "?EMM:DPTO",  "?Button8",
                "?EMM:CCOSTO",   "?Button9",       "?OK",         "?Cancel",        "?Help"};
    InsertMessage = "Insertando Variables por Empleado";
    ChangeMessage = "Cambiando Variables por Empleado";
    // The slot numbers are those passed to CheckCode and LookupButton: 1 and 2 for the relations,
    // 3 for the oficio. Slots 1 and 2 open the same list, and GLO.INDICEMTD tells it which class
    // to show.
    Procedures[1] = [] { CallSibling("GEN:BRWMTD"); };
    Procedures[2] = [] { CallSibling("GEN:BRWMTD"); };
    Procedures[3] = [] { CallSibling("GEN:BRWOFI"); };
  }

  void Ask() override {
    FetchRelationKind();
    // Relation 2 exists only for a kind that names a second class. Prompt, entry and lookup button
    // are hidden first and come back together if INDICE2 is not blank.
    window_.Hide(relation2_prompt_);
    window_.Hide(relation2_);
    window_.Hide(lookup2_);
    if (!RMU.INDICE2.IsBlank()) {
      window_.Unhide(relation2_prompt_);
      window_.Unhide(relation2_);
      window_.Unhide(lookup2_);
    }
    // The list shows the entry of the stored letter in either case ("v" is
    // "Valor"); "Honorarios" is stored as "H" and shows as "Horas".
    const std::string letter = UPPER(CLIP(EMM.TIPO.str()));
    // Other contents, blank included, are left as they are.
    if (letter == "H" || letter == "V" || letter == "C") EMM.TIPO = letter;
    // Must follow the change to TIPO, because it ends with the ShowValues that puts the letter's
    // entry on the window.
    ApplyRelationKindVisibility();
    ProcedureFrame::Ask();
  }

 protected:
  // Starts the line as "Horas". A kind whose INDTIPO is not 1 hides the list, so the clerk cannot
  // pick another type there and this letter stays.
  void PrimeFields() override { EMM.TIPO = "H"; }

  int AfterOpen() override {
    // The kind must be in RMU before ApplyRelationKindVisibility reads its flags.
    FetchRelationKind();
    structure_.BuildStructureLevels("EMM");
    ApplyRelationKindVisibility();
    return 0;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    int level = ProcedureFrame::TakeAccepted();
    CloseViewOnOk();
    // The base class has already settled the event at this level, so no lookup of this form is
    // started on top of it.
    if (level == kLevelNotify) return level;
    const int f = field();
    if (f == relation1_) return AcceptRelation(relation1_, 1, EMM.RELACION1, RMU.INDICE1.str());
    if (f == relation2_) return AcceptRelation(relation2_, 2, EMM.RELACION2, RMU.INDICE2.str());
    if (f == lookup1_) return PressRelation(1, EMM.RELACION1, RMU.INDICE1.str());
    if (f == lookup2_) return PressRelation(2, EMM.RELACION2, RMU.INDICE2.str());
    if (f == oficio_) {
      // A blank oficio is reported to CheckCode as such. If the lookup is cancelled, the method
      // leaves with kLevelNotify and skips the redraw.
      if (CheckCode(oficio_, EMM.OFICIO.IsBlank(), 3, OFI, OFI.OFILLAVE, PrimeOficio, TakeOficio) ==
          CodeCheck::kCancelled)
        return kLevelNotify;
      window_.ShowValues();
      return level;
    }
    if (f == oficio_lookup_) {
      Update();
      LookupButton(3, PrimeOficio, TakeOficio);
      return level;
    }
    // Ticking or clearing the box changes what the form asks for, so the controls are set again at
    // once and not at the next opening.
    if (f == factor_box_) {
      ApplyRelationKindVisibility();
      return level;
    }
    // Entry i and button i belong to the same structure field: typing a code goes to Accept,
    // pressing "..." goes to Press. A control that matches nothing keeps the base class's level.
    for (std::size_t i = 0; i < structure_.size(); ++i) {
      if (f == structure_.entry(i)) return structure_.Accept(i);
      if (f == structure_.button(i)) return structure_.Press(i);
    }
    return level;
  }

 private:
  // What the kind and the line's factor box show: the box by the kind's
  // factor flag, the factor (then required) by the box alone, the value type
  // and the value by their flags. Never shows what the security passes hid.
  void ApplyRelationKindVisibility() {
    // Each group is hidden first and shown again if its flag is set, so the method gives the same
    // result from any earlier state and can be run repeatedly.
    window_.Hide(factor_box_);
    if (RMU.INDFACTOR == 1) window_.Unhide(factor_box_);
    const bool factor = CLIP(EMM.INDFACTOR.str()) == "1";
    window_.Hide(factor_prompt_);
    window_.Hide(factor_);
    // Required follows the box both ways: with "1" the factor is shown and must be filled, with
    // "0" it is hidden and no longer demanded. Hiding does not clear EMM.FACTOR.
    window_.SetRequired(factor_, factor);
    if (factor) {
      window_.Unhide(factor_prompt_);
      window_.Unhide(factor_);
    }
    window_.Hide(type_prompt_);
    window_.Hide(type_);
    if (RMU.INDTIPO == 1) {
      window_.Unhide(type_prompt_);
      window_.Unhide(type_);
    }
    window_.Hide(value_prompt_);
    window_.Hide(value_);
    if (RMU.INDVALOR == 1) {
      window_.Unhide(value_prompt_);
      window_.Unhide(value_);
    }
    window_.ShowValues();
  }

  // A relation code is one of the coded values of its own class
  // (GLO.INDICEMTD names it for the lookup).
  int AcceptRelation(int entry, int number, CString<21>& code, const std::string& klass) {
    // Set before CheckCode, which may open the lookup. With class "CARGO" and code "07", the
    // search is for the MTD row with INDICE "CARGO" and CODIGO "07", so the same code under
    // another class does not count.
    GLO.INDICEMTD = CLIP(klass);
    if (CheckCode(entry, code.IsBlank(), number, MTD, MTD.MTDLLAVE, PrimeCode(code, klass), TakeCode(code)) ==
        CodeCheck::kCancelled)
      return kLevelNotify;
    window_.ShowValues();
    return kLevelBenign;
  }
  int PressRelation(int number, CString<21>& code, const std::string& klass) {
    // Unlike AcceptRelation, the button makes no test for a blank code: it goes to the lookup
    // whatever the entry holds.
    Update();
    GLO.INDICEMTD = CLIP(klass);
    LookupButton(number, PrimeCode(code, klass), TakeCode(code));
    return kLevelBenign;
  }
  static std::function<void()> PrimeCode(const CString<21>& code, const std::string& klass) {
    // The code is captured by reference, so the function reads the EMM field as it stands when
    // called. The class is captured by copy, because the caller's string is a temporary made from
    // RMU.
    return [&code, klass] {
      // Clearing first keeps values of a row read earlier out of the search.
      MTD.Clear();
      MTD.INDICE = CLIP(klass);
      MTD.CODIGO = code;
    };
  }
  static std::function<void()> TakeCode(CString<21>& code) {
    // Brings back the code alone; the class is not stored in the line but comes from its relation
    // kind. The reference must outlive the function, which holds here because the callers pass
    // fields of EMM.
    return [&code] { code = MTD.CODIGO; };
  }

  static void PrimeOficio() {
    // Same pattern as PrimeCode, with a single key field and no class.
    OFI.Clear();
    OFI.OFICIO = EMM.OFICIO;
  }
  static void TakeOficio() { EMM.OFICIO = OFI.OFICIO; }

  ui::Window window_;
  // Declared after window_, so it is built after the window and destroyed before it.
  StructureFields structure_;
  int relation1_ = 0, lookup1_ = 0, relation2_prompt_ = 0, relation2_ = 0, lookup2_ = 0;
  int type_prompt_ = 0, type_ = 0, value_prompt_ = 0, value_ = 0;
  int factor_box_ = 0, factor_prompt_ = 0, factor_ = 0;
  int oficio_ = 0, oficio_lookup_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMEMM() { RunProcedure<FrmEmm>(); }

KPER_EXPORT("XPER:FRMEMM", "Registro de Relaciones", [] { XPER_FRMEMM(); });

}  // namespace kper
