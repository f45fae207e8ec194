#pragma once
// The fixture of the product tests: a fully upgraded copy, branch "01" logged (CNPJ
// 12.345.678/0001-90), and one-line helpers for the parameter rows and product rows they vary.
#include "core/session/USessao.h"
#include "tests/support/BancoModelo.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

class TProdutoDeTeste : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TSessao::DefineFonteFiliais({[](const QString &pCodigo) -> std::optional<TFiliais> {
                                         if (pCodigo == u"99")
                                             return std::nullopt;
                                         TFiliais filial;
                                         filial.Codempresa = pCodigo;
                                         filial.Cgc = QStringLiteral("12.345.678/0001-90");
                                         return filial;
                                     },
                                     {}});
        TSessao::get().DefineFilialLogada(QStringLiteral("01"));
        TSessao::get().DefineDataMovimento(QDate(2024, 3, 15));
        chaves(QStringLiteral("Código Produto"), QStringLiteral("Referência"),
               QStringLiteral("Referência Fabricante"));
        parametros(QStringLiteral("PARACAD"), QStringLiteral("CODEMPRESAPROD"), QStringLiteral("N"));
        parametros(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLEGRADE"), QStringLiteral("N"));
    }
    void TearDown() override
    {
        TSessao::get().DefineFilialLogada(QStringLiteral("99"));
        TSessao::DefineFonteFiliais({});
    }

    TFbConexao &conexao() { return banco.Conexao(); }
    void executa(const QString &pSql) { banco.Executa(pSql); }
    QStringList consulta(const QString &pSql) { return linhasDe(banco.Conexao(), pSql); }

    /// The search keys of the product search (PARAPESQ, one row).
    void chaves(const QString &p1, const QString &p2, const QString &p3)
    {
        executa(QStringLiteral("DELETE FROM PARAPESQ"));
        executa(QStringLiteral("INSERT INTO PARAPESQ (CHAVE1, CHAVE2, CHAVE3) VALUES ('%1', '%2', "
                               "'%3')")
                    .arg(p1, p2, p3));
    }
    /// A one-row parameter table with one column set.
    void parametros(const QString &pTabela, const QString &pColuna, const QString &pValor)
    {
        executa(QStringLiteral("DELETE FROM ") + pTabela);
        executa(QStringLiteral("INSERT INTO %1 (%2) VALUES ('%3')").arg(pTabela, pColuna, pValor));
    }
    /// A product row; pColunas and pValores add columns ("GRADE, PRECO" and "1, 2.5").
    void produto(const QString &pCodprod, const QString &pReferencia = QString(),
                 const QString &pReffabricante = QString(), const QString &pColunas = QString(),
                 const QString &pValores = QString())
    {
        const QString mais = pColunas.isEmpty() ? QString() : QStringLiteral(", ");
        executa(QStringLiteral("INSERT INTO PRODUTO (CODPROD, REFERENCIA, REFFABRICANTE, DESCRICAO, "
                               "ATIVO%4%5) VALUES ('%1', '%2', '%3', 'PRODUTO %1', 'S'%4%6)")
                    .arg(pCodprod, pReferencia, pReffabricante, mais, pColunas, pValores));
    }

    TBancoModelo banco;
};
