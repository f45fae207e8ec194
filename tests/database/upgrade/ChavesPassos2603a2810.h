#pragma once
// The keys the runner's steps 26.03 to 28.10 record on a new database: the labelled steps, the
// sub-steps of 28.01 and 28.10 and the key the sales-limit routine builds.
#include <QStringList>

inline QStringList chavesPassos2603a2810()
{
    return {QStringLiteral("ATUALIZANDO BANCO 26.03"),
            QStringLiteral("ATUALIZANDO FORMULAS DIFAL BC POR DENTRO"),
            QStringLiteral("ATUALIZANDO TAG ICMS-ST RETIDO POR UF"),
            QStringLiteral("ATUALIZA MENSAGEM NFE"),
            QStringLiteral("ATUALIZANDO PARADIVEMP TODAS FILIAIS"),
            QStringLiteral("ATUALIZANDO BANCO 26.08"),
            QStringLiteral("ATUALIZANDO NOTAS SUBSTITUIDAS CANC."),
            QStringLiteral("ATUALIZANDO PARAFAT BLVDPRCUS"),
            QStringLiteral("ATUALIZA MENSAGEMNFE"),
            QStringLiteral("ATUALIZA REGISTROS XSDS WS EPEC"),
            QStringLiteral("ATUALIZA TIPOVERIFICACAOTRANSPORTADORA"),
            QStringLiteral("ATUALIZA PIX OFFLINE CARTEIRA DIGITAL"),
            QStringLiteral("ATUALIZA OSTRABANK CARTEIRA DIGITAL"),
            QStringLiteral("ATUALIZA LIMITE CLIENTE VENDA PE 5000"),
            QStringLiteral("ATUALIZA DOCUMENTOTERCEIRO"),
            QStringLiteral("ATUALIZA MENSAGEMNFE 27.08"),
            QStringLiteral("ATUALIZA ANP TRIBUTACAO MONOFASICA"),
            QStringLiteral("ATUALIZA ANP TRIBUTACAO MONOFASICA UTRIB"),
            QStringLiteral("ATUALIZA MESAGEMNFE 27.09"),
            QStringLiteral("ATUALIZA ACESSARRENTABILIDADEPREVENDA"),
            QStringLiteral("ATUALIZA ANP TRIBMONOFASICA ORIGCOMB"),
            QStringLiteral("ATUALIZA SITEF CARTEIRA DIGITAL"),
            QStringLiteral("ATUALIZA VARCOREL FORM FRLESTPR"),
            QStringLiteral("ATUALIZA VARCOREL FORM FPROPRODU"),
            QStringLiteral("ATUALIZANDO CTE 4.00"),
            QStringLiteral("ATUALIZA URLQRCODE PARANFCEWS RJ"),
            // Step 28.01 and four of its sub-steps; the fifth, the NSU of the entry-invoice
            // panel, waits for a branch.
            QStringLiteral("ATUALIZA VARCOREL FORM FRLLISTPR"),
            QStringLiteral("ATUALIZANDO MDFE SINCRONO"),
            QStringLiteral("DESABILITA AGRUPAMENTO ITENS"),
            QStringLiteral("INSERE CADASTROS TRIBUTÁRIOS"),
            QStringLiteral("ATUALIZANDO BANCO 28.01"),
            QStringLiteral("ATUALIZA BANDEIRA OPERADORA CARTAO"),
            QStringLiteral("ATUALIZA PIX RUDI CARTEIRA DIGITAL"),
            QStringLiteral("ATUALIZA VARCOREL FORM FRLESTPR 2"),
            QStringLiteral("REMOVE FK DA TABELA CHISTCTB"),
            QStringLiteral("REPLICA ALIQ IRRF"),
            QStringLiteral("REPLICA ALIQ IRRF CAD CLIENTE"),
            QStringLiteral("ATUALIZA MENSAGEMNFE EPEC BLOQUEADO"),
            QStringLiteral("ATUALIZA PARATLM MENSAGEM WINDOWS 7")};
}
