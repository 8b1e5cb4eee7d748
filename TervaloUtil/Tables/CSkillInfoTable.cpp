/*
 * Parses the text cells of a skill row into curves and hit feedback records, writes the records
 * back into text, and answers lookups on them during a fight. LoadSkillInfo drives the parsing of
 * one row; the parsers append to the row's lists, so it should run once per row.
 * ComposeHitPointData is the reverse of ParseHitPointFeedBack, and the two must agree on the order
 * of the pieces. The three lookups share RecordAt, which turns a combo counter into a record.
 */
#include "TervaloUtil/Tables/CSkillInfoTable.h"

#include "Stage/runtime/NumberText.h"
#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"

#include <array>
#include <type_traits>

namespace {

// The action cells are split at fixed characters, not at the global list
// separators: "time/value|time/value:..." and
// clip:castEffect:event:param|param[:moveSpeed[:castToMove]] with each param
// event/hitEffect/action/push*up*critical/translate/castType.
constexpr char kPartSep = ':';
constexpr char kListSep = '|';
constexpr char kValueSep = '/';
constexpr char kForceSep = '*';
// A feedback needs its first four parts; move speed and cast-to-move time after them are optional.
constexpr std::size_t kFeedbackParts = 4;
constexpr std::size_t kForcePieces = 3;
// The five feedback cells lie in consecutive columns, 54 to 58, which lets FeedbackColumn compute
// a column from an index.
constexpr int kFirstFeedbackColumn = 54;
constexpr int kFeedbackColumns = 5;
constexpr int kBodyScaleColumn = 60;
constexpr int kFlySpeedColumn = 61;

using Pieces = std::vector<std::string_view>;

// A number piece into its field; a piece that does not read leaves the
// field's default (logged).
template <class T>
void ReadNumber(std::string_view piece, T& field, const TableCellRef& at) {
    // The piece is read into a local value, so a failed read cannot disturb the field.
    T value{};
    bool ok = false;
    if constexpr (std::is_same_v<T, float>) {
        ok = TableCells::FloatPiece(piece, value);
    } else {
        ok = TableCells::Int32Piece(piece, value);
    }
    if (ok) {
        field = value;
    } else {
        at.Fault("the piece \"" + std::string(piece) + "\" does not read; the field keeps its default");
    }
}

// "time/value": false for another shape (skipped silently) or a number that
// does not read (logged).
bool ReadPoint(std::string_view text, CurvePoint& point, const TableCellRef& at) {
    const Pieces p = TableCells::Pieces(text, kValueSep);
    if (p.size() != 2) return false;
    // Both numbers must read before the caller's point is written, so it never gets a time without
    // its value.
    CurvePoint read;
    if (!TableCells::FloatPiece(p[0], read.m_fTime) || !TableCells::FloatPiece(p[1], read.m_fValue)) {
        at.Fault("the point \"" + std::string(text) + "\" does not read; it is skipped");
        return false;
    }
    point = read;
    return true;
}

// Missing trailing pieces keep their defaults. The text hit/12/knock/3*1*0.5/0/1 gives event hit,
// effect 12, action knock, push 3, up 1, critical 0.5, translate 0 and cast type 1.
HitPointFeedbackParam ReadParam(std::string_view text, const TableCellRef& at) {
    HitPointFeedbackParam param;
    const Pieces p = TableCells::Pieces(text, kValueSep);
    if (p.size() > 0) param.m_strEventName = std::string(p[0]);
    if (p.size() > 1) ReadNumber(p[1], param.m_iFeedbackHitEffectID, at);
    if (p.size() > 2) param.m_strFeedbackActionName = std::string(p[2]);
    if (p.size() > 3) {
        const Pieces force = TableCells::Pieces(p[3], kForceSep);
        // The forces are taken together: with fewer than three pieces all three keep their
        // defaults and nothing is logged, and pieces past the third are ignored.
        if (force.size() >= kForcePieces) {
            ReadNumber(force[0], param.m_fForcePush, at);
            ReadNumber(force[1], param.m_fForceUp, at);
            ReadNumber(force[2], param.m_fCriticalForce, at);
        }
    }
    if (p.size() > 4) ReadNumber(p[4], param.m_fTranslate, at);
    if (p.size() > 5) ReadNumber(p[5], param.m_iCastType, at);
    return param;
}

// The column a feedback text of the row came from, for its fault lines; a
// text from elsewhere (the skill editor) is named by the first column.
int FeedbackColumn(const CSkillInfoPair& row, std::string_view text) {
    const std::array<const std::string*, kFeedbackColumns> cells{
        &row.m_strHitPointFeedback0, &row.m_strHitPointFeedback1, &row.m_strHitPointFeedback2,
        &row.m_strHitPointFeedback3, &row.m_strHitPointFeedback4};
    for (int i = 0; i < kFeedbackColumns; ++i) {
        // The address of the text is compared, not its content, so two cells with equal text are
        // still told apart. It works only while the view points into the row's own string: a view
        // of m_strHitPointFeedback2 gives 54 + 2 = 56.
        if (text.data() == cells[static_cast<std::size_t>(i)]->data()) return kFirstFeedbackColumn + i;
    }
    return kFirstFeedbackColumn;
}

// Writes the pieces in the order ReadParam expects, all of them, even those at their defaults. A
// change to one function needs the same change in the other.
void AppendParam(std::string& out, const HitPointFeedbackParam& p) {
    out += p.m_strEventName;
    out += kValueSep;
    out += stage::IntegerToString(p.m_iFeedbackHitEffectID);
    out += kValueSep;
    out += p.m_strFeedbackActionName;
    out += kValueSep;
    out += stage::FloatToString(p.m_fForcePush);
    out += kForceSep;
    out += stage::FloatToString(p.m_fForceUp);
    out += kForceSep;
    out += stage::FloatToString(p.m_fCriticalForce);
    out += kValueSep;
    out += stage::FloatToString(p.m_fTranslate);
    out += kValueSep;
    out += stage::IntegerToString(p.m_iCastType);
}

// The record the combo counter points at: iIndex up to the record count is
// taken modulo the count. A negative counter finds none: the modulo would
// point before the first record.
const HitPointFeedback* RecordAt(const std::vector<HitPointFeedback>& records, std::int32_t& iIndex) {
    const auto n = static_cast<std::int64_t>(records.size());
    // An index equal to the count is allowed and wraps to 0, while a larger one finds nothing:
    // with 3 records, 3 becomes 0 and 4 gives null.
    if (n == 0 || iIndex < 0 || iIndex > n) return nullptr;
    // The wrapped value goes back through the reference, so the counter of a caller that passes
    // its own is reset to the start of the combo.
    iIndex = static_cast<std::int32_t>(iIndex % n);
    return &records[static_cast<std::size_t>(iIndex)];
}

}  // namespace

// The row's id must already be set, because the parsers name it in their fault lines.
void CSkillInfoTable::LoadSkillInfo(const std::shared_ptr<CSkillInfoPair>& row) {
    CSkillInfoPair& r = *row;
    r.PareBodyScaleEffect(r.m_strBodyScaleChange);
    r.ParseEffectFlySpeed(r.m_strEffectFlySpeedCurvePoint);
    // Only the first three feedback columns become records at load.
    r.ParseHitPointFeedBack(r.m_strHitPointFeedback0);
    r.ParseHitPointFeedBack(r.m_strHitPointFeedback1);
    r.ParseHitPointFeedBack(r.m_strHitPointFeedback2);
    r.m_eCostType = GetcostType(r.m_strcostType);
    r.m_eAttackType = GetattackType(r.m_strattackType);
    r.m_eMiagcType = GetmiagcType(r.m_strmiagcType);
    r.m_eCameraEffectType = GetcameraEffectType(r.m_strcameraEffectType);
}

// The map is the live one, not a copy, and its rows can be changed through the pointers it holds.
const stage::OrderedMap<std::int32_t, std::shared_ptr<CSkillInfoPair>>& CSkillInfoTable::GetMap() const {
    return m_dic;
}

// Record i goes into column i, overwriting the cell, and a column without a record becomes empty.
// The records must therefore be complete before this runs.
void CSkillInfoTable::ComposeAllHitPointData() {
    for (const auto& row : m_lst) {
        row->m_strHitPointFeedback0 = row->ComposeHitPointData(0);
        row->m_strHitPointFeedback1 = row->ComposeHitPointData(1);
        row->m_strHitPointFeedback2 = row->ComposeHitPointData(2);
        row->m_strHitPointFeedback3 = row->ComposeHitPointData(3);
        row->m_strHitPointFeedback4 = row->ComposeHitPointData(4);
    }
}

// ---- the row --------------------------------------------------------------

void CSkillInfoPair::PareBodyScaleEffect(std::string_view strData) {
    if (strData.empty()) return;
    // The list is created only for a filled cell, so an unset list means there was no text, while
    // an empty one means that no point could be read.
    if (!m_BodyScaleEffect.m_CurvePoints) m_BodyScaleEffect.m_CurvePoints.emplace();
    const TableCellRef at(CSkillInfoTable::kCsvName, m_nID, kBodyScaleColumn, strData);
    for (std::string_view piece : TableCells::Pieces(strData, kListSep)) {
        // An empty piece ends the reading but keeps the points before it: 0/1||1/2 leaves just the
        // point 0/1.
        if (piece.empty()) break;
        CurvePoint point;
        if (ReadPoint(piece, point, at)) m_BodyScaleEffect.m_CurvePoints->push_back(point);
    }
}

// Each group between part separators becomes one curve: 0/1|1/2:0/3 gives a first curve of two
// points and a second of one.
void CSkillInfoPair::ParseEffectFlySpeed(std::string_view strData) {
    if (strData.empty()) return;
    const TableCellRef at(CSkillInfoTable::kCsvName, m_nID, kFlySpeedColumn, strData);
    for (std::string_view group : TableCells::Pieces(strData, kPartSep)) {
        std::vector<CurvePoint> points;
        for (std::string_view piece : TableCells::Pieces(group, kListSep)) {
            // An empty point ends the whole cell; the curve being read is dropped.
            if (piece.empty()) return;
            CurvePoint point;
            if (ReadPoint(piece, point, at)) points.push_back(point);
        }
        // A group whose points were all skipped still adds an empty curve, so the curves after it
        // keep their position.
        m_listEffectCurvePoint.push_back(SkillCurvePoints{std::move(points)});
    }
}

void CSkillInfoPair::ParseHitPointFeedBack(std::string_view strData) {
    const Pieces parts = TableCells::Pieces(strData, kPartSep);
    // A text with too few parts adds no record and logs nothing; an empty column ends here too.
    // Later columns then move up one place in the record list.
    if (parts.size() < kFeedbackParts) return;
    // strData has to be passed on as it came in, because FeedbackColumn recognises the cell by its
    // address.
    const TableCellRef at(CSkillInfoTable::kCsvName, m_nID, FeedbackColumn(*this, strData), strData);
    HitPointFeedback record;
    // The list is created at once, so a parsed record has one even when its param part is empty.
    record.m_ListFeedbackParam.emplace();
    record.m_strClipName = std::string(parts[0]);
    ReadNumber(parts[1], record.m_iCastEffectID, at);
    record.m_strPlayEffectEventName = std::string(parts[2]);
    if (parts.size() > 4) ReadNumber(parts[4], record.m_fMoveSpeed, at);
    if (parts.size() > 5) ReadNumber(parts[5], record.m_fTimeEffectCastToMove, at);
    for (std::string_view piece : TableCells::Pieces(parts[3], kListSep)) {
        // Empty pieces are passed over here and the reading goes on, unlike in the two curve
        // parsers.
        if (!piece.empty()) record.m_ListFeedbackParam->push_back(ReadParam(piece, at));
    }
    m_listHitPointReAction.push_back(std::move(record));
}

// An index outside the record list gives an empty text. Otherwise all six parts are written, with
// the optional two included, so the result can be parsed again.
std::string CSkillInfoPair::ComposeHitPointData(std::int32_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= m_listHitPointReAction.size()) return std::string();
    const HitPointFeedback& record = m_listHitPointReAction[static_cast<std::size_t>(i)];
    std::string out = record.m_strClipName;
    out += kPartSep;
    out += stage::IntegerToString(record.m_iCastEffectID);
    out += kPartSep;
    out += record.m_strPlayEffectEventName;
    out += kPartSep;
    if (record.m_ListFeedbackParam) {
        bool first = true;
        for (const HitPointFeedbackParam& param : *record.m_ListFeedbackParam) {
            // The separator goes before each param but the first, since a trailing one would add
            // an empty piece.
            if (!first) out += kListSep;
            AppendParam(out, param);
            first = false;
        }
    }
    out += kPartSep;
    out += stage::FloatToString(record.m_fMoveSpeed);
    out += kPartSep;
    out += stage::FloatToString(record.m_fTimeEffectCastToMove);
    return out;
}

// The name is compared after the index has wrapped, so iIndex may change even when the result is
// null. The pointer leads into the row's own list and is good only until that list changes.
const HitPointFeedback* CSkillInfoPair::FXStartFeedBackRecord(std::string_view strFuncName,
                                                              std::int32_t& iIndex) const {
    const HitPointFeedback* record = RecordAt(m_listHitPointReAction, iIndex);
    return record && record->m_strPlayEffectEventName == strFuncName ? record : nullptr;
}

// iIndex is a copy here, so the caller's counter does not wrap. The first param with the event
// name wins.
const HitPointFeedbackParam* CSkillInfoPair::HasHitPointFeedbackRecord(std::string_view strFuncName,
                                                                      std::int32_t iIndex) const {
    const HitPointFeedback* record = RecordAt(m_listHitPointReAction, iIndex);
    if (!record || !record->m_ListFeedbackParam) return nullptr;
    for (const HitPointFeedbackParam& param : *record->m_ListFeedbackParam) {
        if (param.m_strEventName == strFuncName) return &param;
    }
    return nullptr;
}

// iCastEffectID is written only on a match, whereas iIndex may be wrapped even when the result is
// false.
bool CSkillInfoPair::HasActionNameRecord(std::string_view strPlayEffectEvent, std::int32_t& iCastEffectID,
                                         std::int32_t& iIndex) const {
    const HitPointFeedback* record = RecordAt(m_listHitPointReAction, iIndex);
    if (!record || record->m_strPlayEffectEventName != strPlayEffectEvent) return false;
    iCastEffectID = record->m_iCastEffectID;
    return true;
}
