#pragma once
// A selection grid over MARCADOR, NOME and CODIGO with its "all" box, for the grid routines.
#include "platform/ui/TClientDataSet.h"
#include "platform/ui/TDBGrid.h"

#include <QCheckBox>
#include <QStringList>

#include <gtest/gtest.h>

class TGridSelecaoTeste : public ::testing::Test
{
protected:
    virtual QMetaType::Type tipoMarcador() const { return QMetaType::QString; }
    void SetUp() override
    {
        ds.AddField(QStringLiteral("MARCADOR"), tipoMarcador());
        ds.AddField(QStringLiteral("NOME"));
        ds.AddField(QStringLiteral("CODIGO"), QMetaType::Int);
        ds.CreateDataSet();
        grid.setDataSet(&ds);
        grid.AddColumn(QStringLiteral("MARCADOR"), QStringLiteral(" "));
        grid.AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
        grid.AddColumn(QStringLiteral("CODIGO"), QStringLiteral("Código"));
        grid.resize(400, 200);
    }
    void preenche(const QStringList &pMarcadores)
    {
        const QStringList nomes{QStringLiteral("PORCA"), QStringLiteral("ARRUELA"),
                                QStringLiteral("PARAFUSO"), QStringLiteral("BROCA")};
        for (int i = 0; i < pMarcadores.size(); ++i) {
            ds.Append();
            ds.FieldByName(QStringLiteral("MARCADOR")).setAsString(pMarcadores.at(i));
            ds.FieldByName(QStringLiteral("NOME")).setAsString(nomes.at(i));
            ds.FieldByName(QStringLiteral("CODIGO")).setAsInteger(i + 1);
            ds.Post();
        }
        ds.First();
    }
    QStringList coluna(int pCampo) const
    {
        QStringList valores;
        for (int i = 0; i < ds.RecordCount(); ++i)
            valores.append(ds.valorEm(i, pCampo).toString());
        return valores;
    }
    QStringList marcadores() const { return coluna(0); }
    QStringList nomes() const { return coluna(1); }

    TClientDataSet ds;
    TDBGrid grid;
    QCheckBox todos;
};
