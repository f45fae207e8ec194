#include "tests/support/TMensagensGravadas.h"

#include <gtest/gtest.h>

namespace {

const char *nomeDo(TTipoCaixa pTipo)
{
    switch (pTipo) {
    case TTipoCaixa::Alerta:
        return "Alerta";
    case TTipoCaixa::Erro:
        return "Erro";
    case TTipoCaixa::Informacao:
        return "Informacao";
    case TTipoCaixa::Pergunta:
        return "Pergunta";
    }
    return "?";
}

class TCaixaGravadora final : public TCaixaMensagens
{
public:
    explicit TCaixaGravadora(std::shared_ptr<TMensagensGravadas::Estado> pEstado)
        : m_estado(std::move(pEstado))
    {}

    bool Mostra(TTipoCaixa pTipo, const QString &pTitulo, const QString &pTexto) override
    {
        m_estado->mensagens.append({pTipo, pTitulo, pTexto});
        if (m_estado->aoMostrar)
            m_estado->aoMostrar(m_estado->mensagens.constLast());
        if (pTipo != TTipoCaixa::Pergunta)
            return true;
        if (m_estado->respostas.empty()) {
            ADD_FAILURE() << "Pergunta sem resposta combinada: " << pTexto.toStdString();
            return false;
        }
        const bool resposta = m_estado->respostas.front();
        m_estado->respostas.pop_front();
        return resposta;
    }

private:
    std::shared_ptr<TMensagensGravadas::Estado> m_estado;
};

class TCaixaSemDuplo final : public TCaixaMensagens
{
public:
    bool Mostra(TTipoCaixa pTipo, const QString &pTitulo, const QString &pTexto) override
    {
        ADD_FAILURE() << "Mensagem sem TMensagensGravadas instalado: " << nomeDo(pTipo) << " \""
                      << pTitulo.toStdString() << "\": " << pTexto.toStdString();
        return false;
    }
};

} // namespace

TMensagensGravadas::TMensagensGravadas()
    : m_estado(std::make_shared<Estado>())
{
    m_anterior = TMessageUtil::instalaCaixa(std::make_unique<TCaixaGravadora>(m_estado));
}

TMensagensGravadas::~TMensagensGravadas()
{
    if (!m_estado->respostas.empty())
        ADD_FAILURE() << m_estado->respostas.size() << " resposta(s) combinada(s) sem pergunta";
    TMessageUtil::instalaCaixa(std::move(m_anterior));
}

void TMensagensGravadas::respondePerguntas(std::initializer_list<bool> pRespostas)
{
    m_estado->respostas.insert(m_estado->respostas.end(), pRespostas);
}

void TMensagensGravadas::aoMostrar(std::function<void(const TMensagemGravada &)> pAcao)
{
    m_estado->aoMostrar = std::move(pAcao);
}

const QList<TMensagemGravada> &TMensagensGravadas::todas() const
{
    return m_estado->mensagens;
}

QStringList TMensagensGravadas::textos(TTipoCaixa pTipo) const
{
    QStringList resultado;
    for (const auto &mensagem : m_estado->mensagens)
        if (mensagem.tipo == pTipo)
            resultado.append(mensagem.texto);
    return resultado;
}

void TMensagensGravadas::limpa()
{
    m_estado->mensagens.clear();
}

void instalaCaixaSemDuplo()
{
    TMessageUtil::instalaCaixa(std::make_unique<TCaixaSemDuplo>());
}
