// External objects that are one straight segment (model lines, slope lines): stored, read back and moved alike.
#pragma once

#include "VelaModel/ExternalObjectWith.h"
#include "VelaModel/JsonStorage.h"

namespace vela
{
/// Implements Interface's GetStartPoint and GetEndPoint; the points are stored under "start" and "end".
template <class Interface> class SegmentExternalObject : public ExternalObjectWith<Interface>
{
public:
    SegmentExternalObject() = default;
    SegmentExternalObject(const Vector3d& start, const Vector3d& end) : start(start), end(end) {}

    Vector3d GetStartPoint() const override { return start; }
    Vector3d GetEndPoint() const override { return end; }

    void SaveFields(nlohmann::json& out) const override
    {
        out["start"] = storage::Vector(start);
        out["end"] = storage::Vector(end);
    }
    void LoadFields(const nlohmann::json& in) override
    {
        start = storage::Vector(storage::Field(in, "start"));
        end = storage::Vector(storage::Field(in, "end"));
    }
    /// Both points are moved by the matrix, or neither when either would overflow.
    bool Transform(const Matrix4d& matrix) override
    {
        const Vector3d movedStart = matrix.TransformPoint(start);
        const Vector3d movedEnd = matrix.TransformPoint(end);
        if (!movedStart.IsFinite() || !movedEnd.IsFinite())
            return false;
        start = movedStart;
        end = movedEnd;
        return true;
    }

private:
    Vector3d start;
    Vector3d end;
};
} // namespace vela
