// Steps that keep the plain-language texts of the tax authority's rejection codes and of the
// schema validation failures of the invoice XML.
#include "database/upgrade/UAtualizacaoBaseDados.h"

#include "database/upgrade/MensagensSefaz.h"

using namespace Qt::StringLiterals;

namespace {
const QString g_contexto = u"Script Atualizar Mensagens NFe"_s;
const QString g_progresso = u"Atualizando Mensagens NFe"_s;
} // namespace

void TAtualizacaoBaseDados::pAtualizaMensagensNFe(const QString &pScript, bool pGravar,
                                                  bool pApagaAntes)
{
    ExecutaPasso(
        pScript, pGravar, g_contexto,
        [&] {
            InformaProgresso(g_progresso, 1);
            if (pApagaAntes)
                ExecutaSQL(u"DELETE FROM MENSAGENSNFE WHERE TIPO = 'SEFAZ'"_s,
                           u"Erro ao apagar mensagem NFe."_s, true);
            for (const MensagensSefaz::TMensagemSefaz &mensagem : MensagensSefaz::Lista())
                AtualizaMensagemNFe(QString::fromUtf16(mensagem.codigo), u"SEFAZ"_s,
                                    QString::fromUtf16(mensagem.regra),
                                    MensagensSefaz::MensagemAmigavel(mensagem));
        },
        TAposFalha::NaoGrava, u" Exceção: "_s);
}

void TAtualizacaoBaseDados::pAtualizaMensagemNFeCMun(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, g_contexto, [&] {
        InformaProgresso(g_progresso, 1);
        AtualizaMensagemNFe(u"cMun"_s, u"XSD"_s, u"Código do município inválido."_s,
                            u"O código do município informado para cidade do cliente está "
                            u"invalido, este pode ser corrigido pela rotina Cadastros -> Clientes "
                            u"-> Cidades."_s);
    });
}

void TAtualizacaoBaseDados::pAtualizaMensagemNFeCST(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, g_contexto, [&] {
        InformaProgresso(g_progresso, 1);
        AtualizaMensagemNFe(u"CST"_s, u"XSD"_s, u"Código de Situação Tributária inválido."_s,
                            u"Verifique o CST de PIS/COFINS no cadastro do produto ou na digitação "
                            u"da NF-e, pois foi usado um CST incorreto."_s);
    });
}

void TAtualizacaoBaseDados::pAtualizaMensagemNFeEPECBloqueado(const QString &pScript, bool pGravar)
{
    ExecutaPasso(pScript, pGravar, g_contexto, [&] {
        InformaProgresso(g_progresso, 1);
        AtualizaMensagemNFe(u"142"_s, u"SEFAZ"_s,
                            u"Ambiente de Contingência EPEC bloqueado para o Emitente."_s,
                            u"Seu ambiente de contingência EPEC está bloqueado por pendências na "
                            u"SEFAZ.\r\nRegularize imediatamente com a sua contabilidade para "
                            u"retomar as emissões em contingência EPEC."_s);
    });
}
