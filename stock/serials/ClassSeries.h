#pragma once
// Serial numbers carried between the screens that collect them and the code that asked.
#include <QString>

#include <memory>
#include <vector>

class TSeries
{
public:
    QString Serial;
};

/// Owns its serials.
class TColSerial
{
public:
    /// Takes ownership.
    void Add(std::unique_ptr<TSeries> Serie) { FLista.push_back(std::move(Serie)); }
    int Count() const { return static_cast<int>(FLista.size()); }
    /// Takes the entry out of the list and hands it to the caller; none for a bad index.
    std::unique_ptr<TSeries> Delete(int Index);
    /// None for a bad index.
    TSeries *getSerie(int Index) const;
    /// Serials are added, never replaced: this leaves the list as it is.
    void setSerie(int, TSeries *) {}

private:
    std::vector<std::unique_ptr<TSeries>> FLista;
};
