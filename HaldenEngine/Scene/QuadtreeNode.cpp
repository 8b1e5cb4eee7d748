/*
 * Files records under their node and, in stepping mode, marks one record per draw for creation,
 * which Quadtree's stepping then carries out.
 */
#include "HaldenEngine/Scene/QuadtreeNode.h"

#include "HaldenEngine/Scene/Quadtree.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"

void QuadtreeNode::Keep(EntityMonoInfo& record) {
    record.parent = this;
    // Stores the address, so the record must stay where it is while the node lives.
    m_ChildEntites.push_back(&record);
    if (stage::SceneNode* obj = Node())
        obj->SetName("Quad Node LOD:" + stage::IntegerToString(m_iLOD) + " ChildNum_" +
                     stage::IntegerToString(m_ChildEntites.size()));
}

void QuadtreeNode::OnAboutToDraw(stage::CameraView& /*camera*/) {
    bDraw = true;
    if (tree_->m_bCull || m_ChildEntites.empty()) return;
    // Wraps round, so repeated draws visit every record in turn.
    if (m_processNode >= m_ChildEntites.size()) m_processNode = 0;
    EntityMonoInfo& record = *m_ChildEntites[m_processNode++];
    if (tree_->InFocus(Nodebound, record.info->m_vPos)) {
        // Only a mark; the entity itself is made when StepOne reaches the record.
        record.flag = eDSEF_CREATE;
        tree_->NoteRecordsChanged();
    }
}
