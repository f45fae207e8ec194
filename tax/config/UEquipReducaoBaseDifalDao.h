#pragma once
// Data access of table EQUIPREDUCAOBASEDIFAL: checks what it saves, numbers new rows and refuses
// to delete an equivalence that products use. Opens no transaction.
#include "tax/config/UEquipReducaoBaseDifal.h"

#include <optional>

class TFbConexao;

class TEquipReducaoBaseDifalDao
{
public:
    explicit TEquipReducaoBaseDifalDao(TFbConexao &pConexao)
        : vConexao(pConexao)
    {}

    /// The row of that ID; an empty record (ID 0) when there is none.
    TEquipReducaoBaseDifal obter(int pID) const;
    /// Every row; none when the table is empty.
    std::optional<TColEquipReducaoBaseDifal> obter() const;
    /// Refuses a blank description, then a percentage outside (0, 100], with "Registro não pode
    /// ser gravado." + LF + "Motivo: ..."; then saves it as the list form does.
    void salvar(const TEquipReducaoBaseDifal &pEquipReducaoBaseDifal) const;
    /// Each element in order: an ID of 0 takes the next free number (the element keeps 0), any
    /// other replaces its row. A failure raises "Gravação do registro falhou!" + LF + "Motivo:" +
    /// the reason; the elements before it stay saved.
    void salvar(const TColEquipReducaoBaseDifal &pColEquipReducaoBaseDifal) const;
    void excluir(const TEquipReducaoBaseDifal &pEquipReducaoBaseDifal) const;
    /// Each element in order, unless products use it (up to 10 of them are named). A failure
    /// raises "Exclusão do registro NÃO foi realizada!" + LF + "Motivo: " + the reason; the
    /// elements before it stay deleted.
    void excluir(const TColEquipReducaoBaseDifal &pColEquipReducaoBaseDifal) const;

private:
    void insereNovo(const TEquipReducaoBaseDifal &pEquip) const;
    QString produtosQueUsam(int pID) const;

    TFbConexao &vConexao; // not owned
};
